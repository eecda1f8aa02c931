#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/Prelude.h"

namespace game {

/// One game server, as the version check lists it.
struct Server_List {
    /// A missing member reads as empty.
    static Server_List fromJson(const Json& row);

    std::string server_id;
    std::string server_name;
    /// The host of both its web endpoint and its game socket.
    std::string server_ip;
    std::string server_port;
    std::string socket_port;
    std::string server_path;
    std::string acctive_num;
    std::string status;
    /// The region that it serves: "TW" or "US".
    std::string locale;
};

/// A server on which the player has played before.
struct LoginHistory {
    std::string server_id;
};

/// What the version check told of the servers, which of them is chosen, and every web address built from that.
class ServerInfo {
public:
    static ServerInfo& getInstance();

    /// Takes the download address, the servers and the player's history from a version reply. A list that is no array
    /// leaves the previous one.
    void init(const Json& versionReply);

    const std::string& getDownload_url() const { return downloadUrl_; }
    void setDownload_url(std::string url) { downloadUrl_ = std::move(url); }
    /// The base of all resource addresses.
    const std::string& getDownload_path() const { return downloadPath_; }
    void setDownload_path(std::string path) { downloadPath_ = std::move(path); }
    const std::vector<Server_List>& getServer_List() const { return servers_; }
    void setServer_List(std::vector<Server_List> servers) { servers_ = std::move(servers); }
    const std::vector<LoginHistory>& getLogin_History() const { return loginHistory_; }
    void setLogin_History(std::vector<LoginHistory> history) { loginHistory_ = std::move(history); }
    /// The server that holds the player's role, to which the role request goes.
    const std::string& getLast_Login() const { return lastLogin_; }
    void setLast_Login(std::string serverId) { lastLogin_ = std::move(serverId); }
    /// The server chosen on the login screen, to which the game socket goes.
    const std::string& getLast_Selected() const { return lastSelected_; }
    void setLast_Selected(std::string serverId) { lastSelected_ = std::move(serverId); }

    /// Ids are compared as texts; an unknown one gives a row of empty texts.
    Server_List get_server_info_by_server_id(std::string_view id) const;
    /// The id of the first server of the language's region, or else of the first of all; empty without servers.
    std::string getDefaultServer() const;

    static bool isDev_Version();
    static std::string get_platform() { return "5"; }
    static std::string getGameLocale() { return "US"; }

    static std::string get_verfy_version_url();
    static std::string get_account_operate_url();
    std::string get_server_path() const;
    std::string get_role_operate_url() const;

    // The resource update. Narrow frames have a set of files of their own.
    std::string getConfigFilesPath() const;
    /// Relative to the download path.
    static std::string getPathOfDownloadResource();
    static std::string getUpdateFileName();
    static std::string getMD5FileName();
    static std::string needDownloadFilesName() { return "FileName.plist"; }

private:
    std::string downloadUrl_;
    std::string downloadPath_;
    std::vector<Server_List> servers_;
    std::vector<LoginHistory> loginHistory_;
    std::string lastLogin_;
    std::string lastSelected_;
};

}  // namespace game
