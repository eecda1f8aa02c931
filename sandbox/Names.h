#pragma once

#include <string>
#include <string_view>

/// How the server compares the names that players search for.
namespace sandbox {

/// The name in small letters, for the scripts of the cast's names: Latin, with its accented letters, and Cyrillic.
/// Other characters stay as they are.
std::u32string folded(std::string_view name);

}  // namespace sandbox
