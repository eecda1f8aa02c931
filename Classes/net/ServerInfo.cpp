#include "net/ServerInfo.h"

#include "host/Settings.h"
#include "shell/Locallanguage.h"
#include "shell/PlatformOperation.h"

namespace game {
namespace {

std::string loginScriptUrl(std::string_view script) {
    const host::Settings& settings = host::settings();
    const std::string host = settings.development ? "http://" + settings.developmentHost : settings.webHost;
    return fmt::format("{}:{}/morrowserver/log/{}", host, settings.webPort, script);
}

std::string resourceVariant() {
    return PlatformOperation::isWideFrame() ? "ResourceA" : "ResourceA_Narrow";
}

}  // namespace

Server_List Server_List::fromJson(const Json& row) {
    return {
        .server_id = row["server_id"].asString(),
        .server_name = row["server_name"].asString(),
        .server_ip = row["server_ip"].asString(),
        .server_port = row["server_port"].asString(),
        .socket_port = row["socket_port"].asString(),
        .server_path = row["server_path"].asString(),
        .acctive_num = row["acctive_num"].asString(),
        .status = row["status"].asString(),
        .locale = row["locale"].asString(),
    };
}

ServerInfo& ServerInfo::getInstance() {
    static ServerInfo instance;
    return instance;
}

void ServerInfo::init(const Json& versionReply) {
    const Json& download = versionReply["download"];
    downloadUrl_ = download["url"].asString();
    downloadPath_ = isDev_Version() ? downloadUrl_ + ":" + download["port"].asString() : downloadUrl_;

    if (const Json& rows = versionReply["server"]; rows.isArray()) {
        servers_.clear();
        servers_.reserve(rows.items().size());
        for (const Json& row : rows.items()) servers_.push_back(Server_List::fromJson(row));
    }
    if (const auto rows = versionReply["last"].items(); !rows.empty()) {
        lastLogin_ = rows.front()["server_id"].asString();
        loginHistory_.clear();
        for (const Json& row : rows.subspan(1)) loginHistory_.push_back({row["server_id"].asString()});
    }
}

Server_List ServerInfo::get_server_info_by_server_id(std::string_view id) const {
    for (const Server_List& server : servers_) {
        if (server.server_id == id) return server;
    }
    return {};
}

std::string ServerInfo::getDefaultServer() const {
    const std::string region = Locallanguage::share().getYLocalizedString();
    for (const Server_List& server : servers_) {
        if (server.locale == region) return server.server_id;
    }
    return servers_.empty() ? std::string() : servers_.front().server_id;
}

bool ServerInfo::isDev_Version() {
    return host::settings().development;
}

std::string ServerInfo::get_verfy_version_url() {
    return loginScriptUrl("verfy_version.php");
}

std::string ServerInfo::get_account_operate_url() {
    return loginScriptUrl("account_operate.php");
}

std::string ServerInfo::get_server_path() const {
    const Server_List server = get_server_info_by_server_id(lastLogin_);
    return fmt::format("http://{}:{}/{}A/", server.server_ip, server.server_port, server.server_path);
}

std::string ServerInfo::get_role_operate_url() const {
    return get_server_path() + "role_operate.php";
}

std::string ServerInfo::getConfigFilesPath() const {
    return downloadPath_ + "/morrowserver/Resource/ConfigFiles/";
}

std::string ServerInfo::getPathOfDownloadResource() {
    return "/morrowserver/Resource/" + resourceVariant() + "/";
}

std::string ServerInfo::getUpdateFileName() {
    return resourceVariant() + "_watermark.txt";
}

std::string ServerInfo::getMD5FileName() {
    return resourceVariant() + "_Md5.txt";
}

}  // namespace game
