#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Unguessable bytes, and their form as text.
namespace host {

/// From the system's secure generator; empty when that fails.
std::string secureRandomBytes(int count);

std::string toHex(std::string_view bytes);
/// Empty unless the text is pairs of hexadecimal digits.
std::optional<std::string> fromHex(std::string_view text);

}  // namespace host
