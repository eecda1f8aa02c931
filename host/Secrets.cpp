/*
 * Draws random bytes from OpenSSL and turns bytes into lowercase hexadecimal text and back.
 */
#include "host/Secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <charconv>

namespace host {

std::string secureRandomBytes(int count) {
    std::string bytes(count, '\0');
    return RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) == 1 ? bytes : std::string();
}

std::string toHex(std::string_view bytes) {
    std::string text;
    // Unsigned, so that 0xFF gives "ff" and not a negative number.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::optional<std::string> fromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (; !text.empty(); text.remove_prefix(2)) {
        unsigned char byte = 0;
        // Both characters must be digits: "4g" stops after one and is refused, as are signs and
        // "0x". Capitals pass.
        if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace host
