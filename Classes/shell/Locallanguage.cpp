/*
 * Picks the language, loads its text table into a lazily made single instance, and serves lookups
 * from it. Changing the language stores the choice and drops the instance; the next `share()`
 * builds a new one from the stored code.
 */
#include "shell/Locallanguage.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserDefaults.h"
#include "shell/PlatformOperation.h"

namespace game {
namespace {

constexpr std::string_view kLanguageSetting = "LocaType";

struct Language {
    LanguageType type;
    std::string_view table;
};

// English must stay first: the front entry is the fallback for an unknown code and for a table
// that cannot be read.
constexpr std::array kLanguages{
    Language{LanguageType::English, "English_Ui.plist"},
    Language{LanguageType::SimplifiedChinese, "Chinas_Ui.plist"},
    Language{LanguageType::German, "Deutsch_Ui.plist"},
    Language{LanguageType::Russian, "Russian_Ui.plist"},
    Language{LanguageType::TraditionalChinese, "ChinasT_Ui.plist"},
};

/// In the order of their flags' numbers.
constexpr std::array<std::string_view, 24> kCountries{"CN", "MO", "HK", "TW", "GB", "VN", "DE", "FR",
                                                      "KR", "IN", "US", "JP", "TH", "RU", "IE", "CA",
                                                      "PT", "ES", "SG", "NZ", "IT", "MY", "AU", "ID"};

// The country is asked first, so a device set to Taiwan gets Traditional Chinese whatever its
// language; "zh" anywhere else gives Simplified.
LanguageType systemLanguage() {
    if (PlatformOperation::getSystemCountry() == "TW") return LanguageType::TraditionalChinese;
    const std::string language = PlatformOperation::getSystemLanguage();
    if (language == "zh") return LanguageType::SimplifiedChinese;
    if (language == "de") return LanguageType::German;
    if (language == "ru") return LanguageType::Russian;
    return LanguageType::English;
}

std::unique_ptr<Locallanguage>& instance() {
    static std::unique_ptr<Locallanguage> current;
    return current;
}

}  // namespace

Locallanguage& Locallanguage::share() {
    // `make_unique` cannot reach the private constructor, so the object is built here and moved
    // in.
    if (!instance()) instance() = std::make_unique<Locallanguage>(Locallanguage());
    return *instance();
}

// References obtained from `share()` dangle after this; fetch the instance anew instead of keeping
// one.
void Locallanguage::releaseData() {
    instance().reset();
}

void Locallanguage::choose(LanguageType language) {
    // Stored before the release, since the next instance reads this setting as it is built.
    userDefaults::set(kLanguageSetting, language);
    releaseData();
}

Locallanguage::Locallanguage() {
    initLocalizedType();
}

void Locallanguage::initLocalizedType() {
    // 0 stands for no choice yet and leads to the system's language.
    const int stored = userDefaults::get(kLanguageSetting).asInt();
    const LanguageType wanted = stored != 0 ? LanguageType{stored} : systemLanguage();
    const auto* found = std::ranges::find(kLanguages, wanted, &Language::type);
    const Language& language = found != kLanguages.end() ? *found : kLanguages.front();

    localizedType = language.type;
    // Writes back a first choice or a corrected one: a stored 3 matches no entry, becomes English,
    // and is saved as 1.
    if (LanguageType{stored} != localizedType) userDefaults::set(kLanguageSetting, localizedType);

    Json table = files::readPlist(language.table);
    // Better the English words than none, when the table of another language is damaged.
    if (table.isNull() && &language != &kLanguages.front()) table = files::readPlist(kLanguages.front().table);
    // `emplace` keeps the first text if a key occurs twice.
    for (const auto& member : table.members()) texts_.emplace(member.key, member.value.asString());
}

std::string Locallanguage::getUINameByKey(std::string_view key) const {
    if (const auto found = texts_.find(key); found != texts_.end()) return found->second;
    // The empty key is how tables say that something has no text.
    if (!key.empty()) reportMissing("text", key);
    return {};
}

std::string Locallanguage::getYLocalizedString() const {
    return isChinese() ? "TW" : "US";
}

bool Locallanguage::isChinese() const {
    return localizedType == LanguageType::SimplifiedChinese || localizedType == LanguageType::TraditionalChinese;
}

std::string tr(std::string_view key) {
    return Locallanguage::share().getUINameByKey(key);
}

std::string tr(std::string_view key, Placeholders values) {
    return fill(tr(key), values);
}

// "CN" gives 1 and "ID" 24; a code not found ends at index 24 and so gives 25. Lower-case codes
// are not found either.
std::string CountryInfo::getCountryPic(std::string_view countryCode) {
    // The neutral flag comes right after the last country's.
    return fmt::format("country_{}.png", std::ranges::find(kCountries, countryCode) - kCountries.begin() + 1);
}

}  // namespace game
