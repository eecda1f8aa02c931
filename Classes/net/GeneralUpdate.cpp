#include "net/GeneralUpdate.h"

#include "engine/storage/UserDefaults.h"
#include "net/DeviceData.h"
#include "net/ServerInfo.h"
#include "shell/kit/CutomWaitingView.h"

namespace game {
namespace {

constexpr float kReadTimeOutSeconds = 20;

struct Field {
    enum Presence { Always, UnlessEmpty };

    std::string_view key;
    std::string_view value;
    Presence presence = Always;
};

std::string encodeForm(std::initializer_list<Field> fields) {
    std::string body;
    for (const Field& field : fields) {
        if (field.presence == Field::UnlessEmpty && field.value.empty()) continue;
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", field.key, HttpClient::escape(field.value));
    }
    return body;
}

std::string_view flag(bool on) {
    return on ? "1" : "0";
}

}  // namespace

GeneralUpdate& GeneralUpdate::getInstance() {
    static GeneralUpdate instance;
    return instance;
}

// The odd spellings of the keys are the web server's.

std::string GeneralUpdate::request_getVerfyVersionData() {
    return encodeForm({
        {"ver", DeviceData::getInstance().appVersion},
        {"platform", ServerInfo::get_platform()},
        {"locale", ServerInfo::getGameLocale()},
        {"bunlid", flag(ServerInfo::isDev_Version())},
        {"account", userDefaults::get("account").asString(), Field::UnlessEmpty},
    });
}

std::string GeneralUpdate::request_getAccount_OperateData(const AccountForm& form) {
    return encodeForm({
        {"type", std::to_string(static_cast<int>(form.type))},
        {"account", form.account},
        {"password", form.password, Field::UnlessEmpty},
        {"server_id", form.server_id, Field::UnlessEmpty},
        {"heroId", form.heroId, Field::UnlessEmpty},
        {"vistor", flag(form.vistor)},
        {"platform", ServerInfo::get_platform()},
    });
}

std::string GeneralUpdate::request_getRole_OperateData(std::string_view heroId) {
    const DeviceData& device = DeviceData::getInstance();
    return encodeForm({
        {"hreo_id", heroId},
        {"device_id", device.deviceId},
        {"locale", device.country},
        {"platform", ServerInfo::get_platform()},
    });
}

void GeneralUpdate::sendRequest(std::string body, std::string url, Callback callback, Waiting waiting) {
    callback_ = std::move(callback);
    request_ = {.method = HttpRequest::Method::Post,
                .url = std::move(url),
                .body = std::move(body),
                .readTimeout = kReadTimeOutSeconds};
    reSendRequest(waiting);
}

void GeneralUpdate::reSendRequest(Waiting waiting) {
    HttpClient::get().send(request_, [this](const HttpResponse& response) { onHttpRequestCompleted(response); });
    if (waiting == Waiting::Shown) CutomWaitingView::CreateWaitingAction(false);
}

void GeneralUpdate::onHttpRequestCompleted(const HttpResponse& response) {
    lastReplyTooLong_ = response.tooLong;
    // A copy, since the callback may send the next request and so replace itself.
    if (const Callback callback = callback_) callback(getValueFromData(response));
}

Json GeneralUpdate::getValueFromData(const HttpResponse& response) {
    const std::string_view body = response.body;
    const size_t first = body.find('{');
    const size_t last = body.rfind('}');
    if (!response.succeeded() || last == std::string_view::npos || first > last) return {};
    return Json::parse(body.substr(first, last - first + 1)).value_or(Json());
}

}  // namespace game
