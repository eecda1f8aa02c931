#pragma once

#include <string>
#include <string_view>

/// Texts as Java holds them. What is invalid becomes U+FFFD.
namespace host {

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

}  // namespace host
