#include "net/Reply.h"

#include "net/rules/Protocol.h"
#include "shell/rules/Text.h"

namespace game {
namespace {

engine::Json objectIn(const std::string& text) {
    // From the first brace to the last, as every reader of the server's texts takes them: what a server puts around
    // its object, such as the end mark of a C string, is no part of it.
    if (auto json = GeneralMethod::stringToDocument(text); json && json->isObject()) return std::move(*json);
    return {};
}

}  // namespace

Reply::Reply(std::string text) {
    auto read = std::make_shared<Read>(Read{std::move(text), {}});
    read->json = objectIn(read->text);
    read_ = std::move(read);
}

int Reply::code() const {
    return read_->json["backCode"].asInt();
}

bool Reply::ok() const {
    return code() == kBackCodeSuccess;
}

}  // namespace game
