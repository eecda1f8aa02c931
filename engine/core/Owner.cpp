/*
 * Tokens share one flag, made on first request; `revoke` clears and drops it, so later tokens get
 * a fresh one unless the owner has lapsed.
 */
#include "engine/core/Owner.h"

namespace engine {

Owner::~Owner() {
    revoke();
}

Owner::Token Owner::token() const {
    if (lapsed_) return {};
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return Token(alive_);
}

void Owner::revoke() {
    if (alive_) *alive_ = false;
    alive_.reset();
}

void Owner::lapse() {
    revoke();
    lapsed_ = true;
}

}  // namespace engine
