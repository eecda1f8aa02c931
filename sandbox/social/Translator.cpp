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

constexpr std::array<std::string_view, 4> kLanguages{"en", "zh", "de", "ru"};

/// One line in each of `kLanguages`.
using Phrase = std::array<std::string_view, kLanguages.size()>;

constexpr std::array<Phrase, 6> kPhraseBook{{
    {"Hello, everyone!", "大家好！", "Hallo zusammen!", "Всем привет!"},
    {"Who wants to join our alliance?", "谁想加入我们的联盟？", "Wer will in unsere Allianz?",
     "Кто хочет в наш альянс?"},
    {"My base is under attack!", "我的基地被攻击了！", "Meine Basis wird angegriffen!", "На мою базу напали!"},
    {"Where can I find crystal?", "哪里能找到水晶？", "Wo finde ich Kristall?", "Где найти кристаллы?"},
    {"Thanks for the help!", "谢谢帮忙！", "Danke für die Hilfe!", "Спасибо за помощь!"},
    {"Good fight!", "打得好！", "Guter Kampf!", "Хороший бой!"},
}};

template <class Row>
std::size_t indexIn(const Row& row, std::string_view text) {
    return static_cast<std::size_t>(std::ranges::find(row, text) - row.begin());
}

const Phrase* findPhrase(std::string_view line) {
    const auto phrase =
        std::ranges::find_if(kPhraseBook, [&](const Phrase& row) { return indexIn(row, line) < row.size(); });
    return phrase != kPhraseBook.end() ? &*phrase : nullptr;
}

std::string_view languageOf(std::string_view text) {
    if (const Phrase* phrase = findPhrase(text)) return kLanguages[indexIn(*phrase, text)];
    for (const char32_t character : engine::utf8::decode(text)) {
        if (character >= U'\u0400' && character <= U'\u04FF') return "ru";
        if (character >= U'\u4E00' && character <= U'\u9FFF') return "zh";
    }
    return "en";
}

/// False for a line of nothing but emoji, digits and signs.
bool hasWords(std::string_view line) {
    return languageOf(line) != "en" || std::ranges::any_of(line, [](unsigned char c) { return std::isalpha(c) != 0; });
}

std::string translateLine(std::string_view line, std::size_t target) {
    if (!hasWords(line)) return std::string(line);
    if (const Phrase* phrase = findPhrase(line)) return std::string((*phrase)[target]);
    return fmt::format("({}>{}) {}", languageOf(line), kLanguages[target], line);
}

Json failure(int code, std::string_view reason) {
    return {{"error_code", code}, {"error_msg", reason}};
}

}  // namespace

Json translate(const Json& query) {
    const std::string text = query["q"].asString();
    if (query["appid"].asString() != kTranslationId) return failure(1, "unknown account");
    if (query["sign"].asString() !=
        translationSignature(kTranslationId, text, query["salt"].asString(), kTranslationKey)) {
        return failure(2, "wrong signature");
    }
    const std::size_t target = indexIn(kLanguages, query["to"].asString());
    if (target == kLanguages.size()) return failure(3, "unknown language");

    const auto segment = [&](const std::string& line) {
        return Json{{"src", line}, {"dst", translateLine(line, target)}};
    };
    return {{"from", languageOf(text)},
            {"to", kLanguages[target]},
            {"trans_result", Json::arrayOf(stringToStringVector(text, "\n"), segment)}};
}

}  // namespace sandbox
