#pragma once

#include <string>

#include "sandbox/Prelude.h"

namespace sandbox {

/// The only account that the stand-in translation service knows. The service is at the web server's address.
inline constexpr const char* kTranslationId = "1000000000000001";
inline constexpr const char* kTranslationKey = "sandbox-translation-no-secret";

/// Answers a translation query, a segment for each line of its text, or with an "error_code" when the account or the
/// signature is wrong.
///
/// It really translates the few lines of its phrase book. Other words come back with both languages before them, as
/// "(ru>en) ...", the source language being guessed from the script.
Json translate(const Json& query);

}  // namespace sandbox
