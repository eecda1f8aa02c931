#pragma once

#include <string_view>

#include "engine/core/Json.h"

/// The settings store: one file in the writable path, read again when that path changes. A damaged file reads as
/// empty. Main thread only.
namespace engine::userDefaults {

/// Null when the key was never set.
Json get(std::string_view key);
/// Saved at once.
void set(std::string_view key, Json value);
void erase(std::string_view key);

}  // namespace engine::userDefaults
