#pragma once

#include "shell/kit/Popup.h"

namespace game {

/// Lists the languages of "CountryLanguage.plist". Choosing one logs out, so that every screen is built anew in it.
class SelectLanguageLayer final : public Popup {
public:
    SelectLanguageLayer();
};

}  // namespace game
