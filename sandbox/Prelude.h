#pragma once

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "net/rules/Protocol.h"

/// The sandbox speaks in the vocabulary of the game's rules, unqualified.
namespace sandbox {
using namespace game;
using engine::Json;
using engine::Random;
}  // namespace sandbox
