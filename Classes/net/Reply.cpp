#include "net/Reply.h"

#include "net/rules/Protocol.h"

namespace game {

Reply::Reply(std::string text) : text_(std::move(text)) {
    if (auto json = engine::Json::parse(text_); json && json->isObject()) json_ = std::move(*json);
}

int Reply::code() const {
    return json_["backCode"].asInt();
}

bool Reply::ok() const {
    return code() == kBackCodeSuccess;
}

}  // namespace game
