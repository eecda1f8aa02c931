/*
 * Signs a translation request with the MD5 of app id, text, salt and key, joined in that order
 * without separators.
 */
#include "social/rules/Chat.h"

#include <fmt/format.h>

#include "engine/core/Md5.h"

namespace game {

std::string translationSignature(std::string_view appId, std::string_view text, std::string_view salt,
                                 std::string_view secretKey) {
    return engine::md5(fmt::format("{}{}{}{}", appId, text, salt, secretKey));
}

}  // namespace game
