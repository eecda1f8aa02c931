#pragma once

#include <string>
#include <string_view>

namespace game {

/// Standard Base64 with padding, in which every socket body and some texts inside replies travel.
class CBase64 {
public:
    static std::string Encode(std::string_view bytes);
    /// Skips every byte outside the alphabet. An incomplete last group yields nothing, and so does a group with more
    /// than two padding marks.
    static std::string Decode(std::string_view text);
};

}  // namespace game
