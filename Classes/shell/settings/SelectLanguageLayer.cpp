/*
 * Lists the languages from a plist as buttons and marks the current one. A click passes the
 * entry's position to LanguageOpen, which sets the language and then changes the account.
 */
#include "shell/settings/SelectLanguageLayer.h"

#include <array>

#include "base/Hero.h"
#include "engine/storage/Files.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

/// An entry's place in the list decides its language.
constexpr std::array kListedLanguages{LanguageType::SimplifiedChinese, LanguageType::TraditionalChinese,
                                      LanguageType::German, LanguageType::Russian, LanguageType::English};

void LanguageOpen(int position) {
    // The language is set before the account changes, so that what is built afterwards finds it. A
    // position past the list keeps the present language.
    if (position < std::ssize(kListedLanguages)) Locallanguage::choose(kListedLanguages[position]);
    Hero::getInstance().changeAccount();
}

}  // namespace

SelectLanguageLayer::SelectLanguageLayer()
    : Popup({.title = tr("L_selLanguage"), .size = {1_own, 1.57_own}, .dim = 150, .popsIn = false}) {
    auto& list = panel().add(ui::list({0.92f * panel().width(), 0.77f * panel().height()}, 10),
                             at(0.5f, 0.045f, Anchor::Bottom));
    const Json languages = files::readPlist("CountryLanguage.plist");
    const int current = static_cast<int>(Locallanguage::share().localizedType);
    for (int i = 0; i < std::ssize(languages.items()); ++i) {
        // The mark compares the entry's "num", but the click uses its position, so the plist must
        // keep the order of kListedLanguages.
        list.append(ui::button(
            languages[i]["num"].asInt() == current ? "ChSer-On.png" : "ChSer-Nor.png", languages[i]["name"].asString(),
            [i] { LanguageOpen(i); }, font(20)));
    }
}

}  // namespace game
