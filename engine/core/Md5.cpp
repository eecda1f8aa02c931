/*
 * Hashes the bytes in one call and prints each of the 16 digest bytes as two hexadecimal digits.
 */
#include "engine/core/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

namespace engine {

std::string md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine
