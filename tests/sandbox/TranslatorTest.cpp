#include <gmock/gmock.h>

#include "sandbox/social/Translator.h"
#include "social/rules/Chat.h"

namespace sandbox {
namespace {

Json ask(std::string_view text, std::string_view to) {
    const std::string salt = "42";
    return translate({{"q", text},
                      {"appid", kTranslationId},
                      {"salt", salt},
                      {"to", to},
                      {"sign", translationSignature(kTranslationId, text, salt, kTranslationKey)}});
}

TEST(Translator, AnswersItsOwnLinesInTheTargetLanguageAndMarksOnlyWhatItDoesNotKnow) {
    struct Case {
        std::string_view text, to, from, translated;
    };
    for (const auto& [text, to, from, translated] : std::to_array<Case>({
             {"Anyone near the oil fields tonight?", "ru", "en", "Кто-нибудь сегодня ночью у нефтяных полей?"},
             {"Хороший бой!", "de", "ru", "Guter Kampf!"},
             // Both kinds of Chinese are read as one; each is written under its own code.
             {"謝謝幫忙！", "en", "zh", "Thanks for the help!"},
             {"谁想加入我们的联盟？", "en", "zh", "Who wants to join our alliance?"},
             {"Quiet in here.", "zh", "en", "这里好安静。"},
             {"Quiet in here.", "cht", "en", "這裡好安靜。"},
             {"谁想加入我们的联盟？", "cht", "zh", "誰想加入我們的聯盟？"},
             {"Никто не знает", "en", "ru", "(ru>en) Никто не знает"},
             {"🧟🧟 ➡️ 🏭", "de", "en", "🧟🧟 ➡️ 🏭"},
         })) {
        const Json answer = ask(text, to);
        EXPECT_EQ(answer["from"].asString(), from) << text;
        EXPECT_EQ(answer["to"].asString(), to) << text;
        EXPECT_EQ(answer["trans_result"][0]["dst"].asString(), translated) << text;
    }
}

TEST(Translator, RefusesAWrongSignatureAndAnUnknownLanguage) {
    Json query = ask("Good fight!", "ru");
    EXPECT_FALSE(query.has("error_code"));
    EXPECT_EQ(ask("Good fight!", "fr")["error_code"].asInt(), 3);
    EXPECT_EQ(
        translate(
            {{"q", "Good fight!"}, {"appid", kTranslationId}, {"salt", "1"}, {"to", "ru"}, {"sign", "x"}})["error_code"]
            .asInt(),
        2);
}

}  // namespace
}  // namespace sandbox
