#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

/// XML property lists to and from documents.
namespace engine::plist {

/// Empty when the bytes are no property list, or are nested deeper than a document may be.
std::optional<Json> parse(std::string_view bytes);
std::string toXml(const Json& root);

}  // namespace engine::plist
