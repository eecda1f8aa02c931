#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One message of the game socket. On the wire it is a JSON object of two strings: the name, and under "data" the
/// Base64 of the text. Envelopes follow each other with no length and no separator.
struct Envelope {
    /// The member that holds the name: a request's bare command, a reply's key with "cmd=>".
    static constexpr std::string_view kRequest = "cmd";
    static constexpr std::string_view kReply = "0";
    /// The longest envelope that a reader takes, on the wire.
    static constexpr size_t kMaxBytes = 40959;

    std::string name;
    std::string text;

    std::string toWire(std::string_view nameMember) const;
    /// Empty unless `wire` is a JSON object with both members as strings.
    static std::optional<Envelope> fromWire(std::string_view wire, std::string_view nameMember);

    bool operator==(const Envelope&) const = default;
};

/// Cuts a byte stream into envelopes, wherever its reads happen to end. An envelope holds no inner brace, so it runs
/// from a "{" to the next "}". Text between envelopes is dropped, and so are malformed envelopes.
class EnvelopeReader {
public:
    explicit EnvelopeReader(std::string_view nameMember) : nameMember_(nameMember) {}

    /// The envelopes that these bytes complete, up to an overflow.
    std::vector<Envelope> feed(std::string_view bytes);
    /// Whether an envelope has outgrown `Envelope::kMaxBytes`. The stream is broken from there on.
    bool hasOverflowed() const { return overflowed_; }

private:
    std::string_view nameMember_;
    std::string open_;
    bool overflowed_ = false;
};

}  // namespace game
