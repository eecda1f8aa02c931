#include "net/Reply.h"

#include "net/rules/Protocol.h"
#include "shell/rules/Text.h"

namespace game {

Reply::Reply(std::string text) : text_(std::move(text)) {
    // From the first brace to the last, as every reader of the server's texts takes them: what a server puts around
    // its object, such as the end mark of a C string, is no part of it.
    if (auto json = GeneralMethod::stringToDocument(text_); json && json->isObject()) json_ = std::move(*json);
}

int Reply::code() const {
    return json_["backCode"].asInt();
}

bool Reply::ok() const {
    return code() == kBackCodeSuccess;
}

}  // namespace game
