#include "shell/Awards.h"

#include <gmock/gmock.h>

#include <cctype>
#include <string_view>
#include <vector>

#include "base/Hero.h"
#include "commander/genes/GeneData.h"
#include "production/MonsterCreateData.h"
#include "shell/EnergyPurchase.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"
#include "tests/support/DeviceTest.h"

namespace game {
namespace {

using namespace GeneralMethod;
using testing::Contains;
using testing::HasSubstr;
using Awards = test::DeviceTest;

TEST_F(Awards, KeysAreNamedAndPictured) {
    const struct {
        const char* key;
        std::string name;
        const char* picture;
        // Whether the name says what was given, so that a toast may list it.
        bool named;
    } cases[] = {
        {"R_Oil", "Oil", "Goods_1_23.png", true},
        {"Goods_2_11", "Raid Plasma", "Goods_2_11.png", true},
        {"Goods_2_12", GeneData::getGeneName(1), "gene_1_1_1.png", true},
        {"Goods_2_17", GeneData::getGeneName(1), "gene_1_2_2.png", true},
        {"Goods_2_107", GeneData::getGeneName(8), "gene_8_4_3.png", true},
        {"Goods_2_108", GeneData::getGeneChipName(1), "gene_1_1_2.png", true},
        {"Goods_2_171", GeneData::getGeneChipName(8), "gene_8_4_3.png", true},
        {"Goods_2_172", "", "Goods_2_172.png", false},
        {"Monster_3_2", MonsterCreateData::getMonsterName(3, 2), "army3-2.png", true},
        {"Material_4", "Enhancer", "GM_4.png", true},
        {"Gene_2_3_4", GeneData::getGeneName(2), "gene_2_4_3.png", true},
        {"Monster_3", "", "secLVicon-01.png", false},
        {"Gene_2_3", "", "secLVicon-01.png", false},
        {"Buff_5", "Mystery Gift", "secLVicon-01.png", false},
        {"Stardust", "Mystery Gift", "secLVicon-01.png", false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(getAwardName(each.key), each.name) << each.key;
        EXPECT_EQ(getAwardPicName(each.key), each.picture) << each.key;
        EXPECT_EQ(isNamedAward(each.key), each.named) << each.key;
    }
}

TEST_F(Awards, ARateReadsAsAPercentageAndAnAmountInShort) {
    auto& goods = GameConfigData::getInstance().goods;
    goods = {GameConfigData::getInstance().getFixedGoodData(1, 2)};
    const std::pair<double, const char*> cases[] = {
        {0.3, "by 30%"}, {0.125, "by 12.5%"}, {1, "by 100%"}, {2500.9, "2.50K"}};
    for (const auto& [propertyA, text] : cases) {
        goods.front().propertyA = propertyA;
        EXPECT_THAT(getAwardDescribe("Goods_1_2"), HasSubstr(text));
    }
}

// The shop wraps descriptions where it must; "12 h" breaking after the number would leave the unit alone on a line.
TEST_F(Awards, EveryGoodsDescriptionHoldsItsNumbersToTheirUnits) {
    const struct {
        LanguageType language;
        std::vector<std::string_view> units;
    } cases[] = {
        {LanguageType::English, {"h"}},
        {LanguageType::German, {"Std.", "Min.", "Sek.", "T."}},
        {LanguageType::Russian, {"ч", "ч.", "мин", "шт.", "ед."}},
    };
    const auto splitsAUnit = [](std::string_view text, std::string_view unit) {
        for (std::size_t at = text.find(fmt::format(" {}", unit)); at != std::string_view::npos;
             at = text.find(fmt::format(" {}", unit), at + 1)) {
            const std::size_t end = at + 1 + unit.size();
            const bool wholeWord =
                end == text.size() || std::string_view(" .,;)").find(text[end]) != std::string_view::npos;
            if (at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1])) && wholeWord) return true;
        }
        return false;
    };
    ASSERT_FALSE(GameConfigData::getInstance().getTotalGoodsData().empty());
    for (const auto& [language, units] : cases) {
        Locallanguage::choose(language);
        for (const GoodsConfig& goods : GameConfigData::getInstance().getTotalGoodsData()) {
            for (const std::string& text : {getAwardName(fmt::format("Goods_{}_{}", goods.type, goods.id)),
                                            getAwardDescribe(fmt::format("Goods_{}_{}", goods.type, goods.id))}) {
                for (const std::string_view unit : units) EXPECT_FALSE(splitsAUnit(text, unit)) << text;
            }
        }
    }
    Locallanguage::choose(LanguageType::English);
}

TEST_F(Awards, EnergyIsOfferedWhileTheLimitAndTheGemsAllow) {
    const auto offer = [](int bought, int gems) {
        Hero::getInstance().setVipLevel(1);
        Hero::getInstance().setBuyPowerToday(bought);
        Hero::getInstance().setHeroGems(gems);
        Director::get().scene().removeChildren();
        createBuyEnergyTips();
        return shownTexts();
    };
    EXPECT_THAT(offer(2, 15), Contains("Spend 15 gems on 5 energy?"));
    EXPECT_THAT(offer(2, 14), Contains(HasSubstr("1 short")));
    EXPECT_THAT(offer(3, 1000), Contains(tr("L_gmnlsx")));
    Hero::getInstance() = {};
}

}  // namespace
}  // namespace game
