#pragma once

#include <string>
#include <string_view>

#include "engine/core/Random.h"

namespace driver {

/// A document as a faulty or malicious sender might put it: with members missing, values of the wrong type, arrays too
/// short or too long, numbers negative or huge, texts odd or not UTF-8, deep nesting, or cut off. Most mutants have one
/// fault, so that they get as far as the sound document would; some have many. What is no JSON can only be cut off.
std::string mutate(std::string_view document, engine::Random& random);

/// A text that a careless reader or label would stumble over.
std::string awkwardText(engine::Random& random);

}  // namespace driver
