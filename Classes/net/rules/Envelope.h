#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// One message of the game socket. On the wire it is a JSON object of two strings: the name, and under "data" the
/// Base64 of the text. Envelopes follow each other with no length and no separator.
struct Envelope {
    /// The member that holds the name: a request's bare command, a reply's key with "cmd=>".
    static constexpr std::string_view kRequest = "cmd";
    static constexpr std::string_view kReply = "0";
    /// The longest reply envelope that the client takes, on the wire: room for 100,000 rows of any list, whose text
    /// takes about 16 MB and its Base64 about 21 MB.
    static constexpr size_t kMaxReplyBytes = 32 << 20;
    /// The longest request envelope that the game server takes.
    static constexpr size_t kMaxRequestBytes = 40959;

    std::string name;
    std::string text;

    std::string toWire(std::string_view nameMember) const;
    /// Empty unless `wire` is a JSON object with both members as strings.
    static std::optional<Envelope> fromWire(std::string_view wire, std::string_view nameMember);

    bool operator==(const Envelope&) const = default;
};

/// Cuts a byte stream into envelopes, wherever its reads happen to end. An envelope holds no inner brace, so it runs
/// from a "{" to the next "}". Text between envelopes is dropped, and so are malformed envelopes.
///
/// An envelope longer than the limit is refused on its own: its bytes are skipped up to its "}", and the stream goes
/// on in step after it. No more than the limit is ever held.
class EnvelopeReader {
public:
    /// An envelope that is too long, by the name that it begins with (empty when it has none).
    struct Refusal {
        std::string name;

        bool operator==(const Refusal&) const = default;
    };

    EnvelopeReader(std::string_view nameMember, std::size_t maxBytes) : nameMember_(nameMember), maxBytes_(maxBytes) {}

    /// The envelopes that these bytes complete.
    std::vector<Envelope> feed(std::string_view bytes);
    /// The envelopes refused since the last call, told as soon as they outgrow the limit.
    std::vector<Refusal> takeRefused() { return std::exchange(refused_, {}); }

private:
    /// Gives up the envelope that is open, or begins in `following`, and skips the rest of it.
    void refuse(std::string_view following);

    std::string_view nameMember_;
    std::size_t maxBytes_;
    std::string open_;
    /// Within an envelope that is being skipped.
    bool skipping_ = false;
    std::vector<Refusal> refused_;
};

}  // namespace game
