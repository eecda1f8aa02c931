/*
 * Answers translation queries from a fixed phrase book. A query is checked for its account, its
 * signature and its target language, in that order, and the first check that fails decides the
 * error. The text is then cut at its line breaks and every line is handled alone. A line without
 * words comes back as it is, a line of the phrase book comes back from the target's column, and
 * another line comes back untranslated behind a language tag. Nothing is kept between two queries.
 */
#include "sandbox/social/Translator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Utf8.h"
#include "shell/rules/Text.h"
#include "social/rules/Chat.h"

namespace sandbox {
namespace {

/// The service's codes for writing the columns of the phrase book: "zh" is the simplified kind of Chinese, "cht" the
/// traditional one.
constexpr std::array<std::string_view, 5> kColumns{"en", "zh", "cht", "de", "ru"};
/// What it says that it read in each column: both kinds of Chinese are "zh".
constexpr std::array<std::string_view, kColumns.size()> kReadAs{"en", "zh", "zh", "de", "ru"};

/// One line in each of `kColumns`.
using Phrase = std::array<std::string_view, kColumns.size()>;

/// The lines that the sandbox's own players say, and those that the journeys make them say.
constexpr auto kPhraseBook = std::to_array<Phrase>({
    {"Hello, everyone!", "大家好！", "大家好！", "Hallo zusammen!", "Всем привет!"},
    {"Who wants to join our alliance?", "谁想加入我们的联盟？", "誰想加入我們的聯盟？", "Wer will in unsere Allianz?",
     "Кто хочет в наш альянс?"},
    {"My base is under attack!", "我的基地被攻击了！", "我的基地被攻擊了！", "Meine Basis wird angegriffen!",
     "На мою базу напали!"},
    {"Where can I find crystal?", "哪里能找到水晶？", "哪裡能找到水晶？", "Wo finde ich Kristall?",
     "Где найти кристаллы?"},
    {"Thanks for the help!", "谢谢帮忙！", "謝謝幫忙！", "Danke für die Hilfe!", "Спасибо за помощь!"},
    {"Good fight!", "打得好！", "打得好！", "Guter Kampf!", "Хороший бой!"},
    {"Anyone near the oil fields tonight?", "今晚有人在油田附近吗？", "今晚有人在油田附近嗎？",
     "Ist heute Nacht jemand bei den Ölfeldern?", "Кто-нибудь сегодня ночью у нефтяных полей?"},
    {"Can you hear me?", "能听到我吗？", "能聽到我嗎？", "Hört ihr mich?", "Меня слышно?"},
    {"Quiet in here.", "这里好安静。", "這裡好安靜。", "Ganz schön ruhig hier.", "Тихо тут."},
    {"And now?", "现在呢？", "現在呢？", "Und jetzt?", "А сейчас?"},
});

// Gives the row's size when the text is not in it, and callers test for that value. The columns
// stand in the same order in `kColumns`, `kReadAs` and each phrase, so an index found in one is
// used in another.
template <class Row>
std::size_t indexIn(const Row& row, std::string_view text) {
    return static_cast<std::size_t>(std::ranges::find(row, text) - row.begin());
}

const Phrase* findPhrase(std::string_view line) {
    // The whole line must match, signs and capitals included: "Good fight!" is found, "good fight"
    // is not.
    const auto phrase =
        std::ranges::find_if(kPhraseBook, [&](const Phrase& row) { return indexIn(row, line) < row.size(); });
    return phrase != kPhraseBook.end() ? &*phrase : nullptr;
}

std::string_view languageOf(std::string_view text) {
    // The book comes before the script, because German has no test of its own below: "Und jetzt?"
    // gives "de" only through its column. Where both Chinese columns hold the same line, the first
    // is found, and both read as "zh".
    if (const Phrase* phrase = findPhrase(text)) return kReadAs[indexIn(*phrase, text)];
    // The first character in either range decides, so a line with Russian before Chinese is "ru".
    for (const char32_t character : engine::utf8::decode(text)) {
        if (character >= U'\u0400' && character <= U'\u04FF') return "ru";
        if (character >= U'\u4E00' && character <= U'\u9FFF') return "zh";
    }
    return "en";
}

/// False for a line of nothing but emoji, digits and signs.
bool hasWords(std::string_view line) {
    // "en" is also the answer for text that fits nothing else, so it needs a letter to back it:
    // "12 :)" has no words, "12 ok" has. The characters are taken as unsigned because
    // `std::isalpha` is undefined for negative values.
    return languageOf(line) != "en" || std::ranges::any_of(line, [](unsigned char c) { return std::isalpha(c) != 0; });
}

std::string translateLine(std::string_view line, std::string_view target) {
    if (!hasWords(line)) return std::string(line);
    // `target` must be one of `kColumns`, or the index would lie past the end of the phrase.
    // `translate` checks this before any line gets here.
    if (const Phrase* phrase = findPhrase(line)) return std::string((*phrase)[indexIn(kColumns, target)]);
    return fmt::format("({}>{}) {}", languageOf(line), target, line);
}

Json failure(int code, std::string_view reason) {
    return {{"error_code", code}, {"error_msg", reason}};
}

}  // namespace

Json translate(const Json& query) {
    const std::string text = query["q"].asString();
    if (query["appid"].asString() != kTranslationId) return failure(1, "unknown account");
    // The signature covers the text as it came, so it is worked out before the text is split.
    if (query["sign"].asString() !=
        translationSignature(kTranslationId, text, query["salt"].asString(), kTranslationKey)) {
        return failure(2, "wrong signature");
    }
    const std::string target = query["to"].asString();
    if (indexIn(kColumns, target) == kColumns.size()) return failure(3, "unknown language");

    const auto segment = [&](const std::string& line) {
        return Json{{"src", line}, {"dst", translateLine(line, target)}};
    };
    // "from" is judged from the whole text, while each segment judges its own line. No phrase
    // holds a line break, so a text of several lines is judged by its script.
    return {{"from", languageOf(text)},
            {"to", target},
            {"trans_result", Json::arrayOf(stringToStringVector(text, "\n"), segment)}};
}

}  // namespace sandbox
