#pragma once

#include <map>
#include <string>
#include <string_view>

#include "shell/Prelude.h"
#include "shell/rules/Text.h"

namespace game {

enum class LanguageType { English = 1, SimplifiedChinese = 2, German = 5, Russian = 8, TraditionalChinese = 16 };

/// The chosen language and its text table.
///
/// The first start takes the system's language, and from then on the stored choice holds; an unknown stored code is
/// English. A key that the table lacks gives the empty text.
class Locallanguage {
public:
    static Locallanguage& share();
    /// Drops the instance, so that the next `share()` reads the stored choice again.
    static void releaseData();
    /// Stores the player's choice; texts looked up from now on are in that language.
    static void choose(LanguageType language);

    std::string getUINameByKey(std::string_view key) const;
    /// The region whose servers suit the language: "TW" or "US".
    std::string getYLocalizedString() const;
    bool isChinese() const;

    LanguageType localizedType = LanguageType::English;

private:
    Locallanguage();
    void initLocalizedType();

    std::map<std::string, std::string, std::less<>> texts_;
};

/// The text of `key` in the current language.
std::string tr(std::string_view key);
/// The same with its placeholders filled: `tr("L_jzsj", {{"name", name}, {"level", 3}})`.
std::string tr(std::string_view key, Placeholders values);

namespace CountryInfo {

/// The flag for a country code such as "US"; a neutral flag for any code without one.
std::string getCountryPic(std::string_view countryCode);

}  // namespace CountryInfo

}  // namespace game
