#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace game {

/// One reply or push of the game server, read from its first "{" to its last "}". A text that holds no JSON object
/// there reads as null and is never a success; nor is a reply that lacks its "backCode".
class Reply {
public:
    explicit Reply(std::string text);

    bool parsed() const { return json_.isObject(); }
    /// The "backCode"; 0 when there is none.
    int code() const;
    /// Whether the "backCode" is -1.
    bool ok() const;

    const engine::Json& json() const { return json_; }
    const engine::Json& operator[](std::string_view key) const { return json_[key]; }
    bool has(std::string_view key) const { return json_.has(key); }
    /// The text as it arrived.
    const std::string& text() const { return text_; }

private:
    std::string text_;
    engine::Json json_;
};

using ReplyCallback = std::function<void(const Reply&)>;

}  // namespace game
