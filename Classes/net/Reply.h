#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace game {

/// One reply or push of the game server, read from its first "{" to its last "}". A text that holds no JSON object
/// there reads as null and is never a success; nor is a reply that lacks its "backCode".
///
/// It never changes once read, so copies share it: a copy costs the same however long the reply, and a screen may keep
/// one to read its rows over several frames.
class Reply {
public:
    explicit Reply(std::string text);
    // A moved-from reply still holds what it held, as a copy does.
    Reply(const Reply&) = default;
    Reply& operator=(const Reply&) = default;

    bool parsed() const { return read_->json.isObject(); }
    /// The "backCode"; 0 when there is none.
    int code() const;
    /// Whether the "backCode" is -1.
    bool ok() const;

    const engine::Json& json() const { return read_->json; }
    const engine::Json& operator[](std::string_view key) const { return read_->json[key]; }
    bool has(std::string_view key) const { return read_->json.has(key); }
    /// The text as it arrived.
    const std::string& text() const { return read_->text; }

    /// The document, taken out of the last copy of a reply so that its reader can free it as it goes, and the text
    /// let go with it; this then reads as null. Empty, and nothing changed, while other copies share the reply.
    std::optional<engine::Json> takeIfLast();
    /// Frees a document taken out of a long reply on the thread that frees long replies, since giving back its pages
    /// takes a while.
    static void releaseOffFrame(engine::Json document);

private:
    struct Read {
        std::string text;
        engine::Json json;
    };

    std::shared_ptr<const Read> read_;
};

using ReplyCallback = std::function<void(const Reply&)>;

}  // namespace game
