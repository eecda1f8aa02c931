#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/http/HttpClient.h"
#include "net/rules/AccountOperation.h"
#include "shell/Prelude.h"

namespace game {

/// The fields of an account form. Only a login uses them all as they are named: docs/protocol.md has the others.
struct AccountForm {
    AccountOperation type = AccountOperation::LogIn;
    std::string account;
    std::string password;
    std::string server_id;
    std::string heroId;
    bool vistor = false;
};

/// The one channel for form requests to the web server. It keeps one callback, the newest, which gets every reply.
/// Forms and replies hold passwords and the role id, so neither is ever logged. Main thread only.
class GeneralUpdate {
public:
    /// Takes the reply's object, or null when no usable reply came. Bind it with `Owner::guard`.
    using Callback = std::function<void(const Json& document)>;
    /// Whether the waiting view is shown. It is the callback's to take down.
    enum class Waiting { Hidden, Shown };

    static GeneralUpdate& getInstance();

    // The forms' bodies, with their values percent-encoded.
    static std::string request_getVerfyVersionData();
    static std::string request_getAccount_OperateData(const AccountForm& form);
    static std::string request_getRole_OperateData(std::string_view heroId);

    void sendRequest(std::string body, std::string url, Callback callback, Waiting waiting);
    /// Posts the latest request once more.
    void reSendRequest(Waiting waiting);

    /// The JSON object between a reply's first "{" and its last "}"; null for a failed request or any other body.
    static Json getValueFromData(const HttpResponse& response);
    /// Whether the latest reply was refused for being longer than a reply may be.
    bool lastReplyTooLong() const { return lastReplyTooLong_; }

private:
    void onHttpRequestCompleted(const HttpResponse& response);

    HttpRequest request_;
    Callback callback_;
    bool lastReplyTooLong_ = false;
};

}  // namespace game
