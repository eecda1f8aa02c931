/*
 * Turns the coded keys of awards, buffs, resources and buildings into display names, descriptions
 * and picture names. The award lookups parse the key afresh and branch on its kind: numbered kinds
 * go to the goods, monster and gene data with the parsed numbers, while the remaining ones fall
 * through to a small table of plain words. Texts pass through `tr`, so a result is in the language
 * current at the call and goes stale when the player picks another.
 */
#include "shell/Awards.h"

#include <algorithm>
#include <array>

#include "commander/genes/GeneData.h"
#include "production/MonsterCreateData.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"

namespace game::GeneralMethod {
namespace {

using Kind = AwardKey::Kind;

constexpr std::string_view kEmptyFrame = "secLVicon-01.png";
constexpr std::string_view kMysteryName = "Goods_3_14_name";

/// An award key that is a plain word.
struct Word {
    std::string_view key;
    std::string_view nameKey;
    std::string_view picture;
    // Left empty, it makes `getAwardDescribe` return an empty text, because `tr` answers the empty
    // key with nothing and reports no missing text.
    std::string_view descriptionKey = {};
};

// Searched from the front for an exact match, capitals included. `isNamedAward` also takes
// presence here as the sign that a word is known, so a new plain-word award needs an entry to
// count as named.
constexpr std::array kWords{
    Word{"R_Iron", "J_tk", "Goods_1_22.png"},
    Word{"R_Oil", "J_sy", "Goods_1_23.png"},
    Word{"R_Crystal", "J_sj", "Goods_1_24.png"},
    Word{"R_Virus", "J_bd", "Goods_1_25.png"},
    Word{"R_Infect", "J_gry", "Goods_1_26.png"},
    Word{"Prestige", "W_sw_1", "prestige.png", "L_kyspTips_1"},
    Word{"Exp", "L_jingyan", "Exp.png"},
    Word{"UnionTec", "U_lmjy", "lmpowUp.png"},
    Word{"Gold", "L_bs", "Task_3_2.png", "L_kyspTips_2"},
    Word{"prop", kMysteryName, "prop.png", "Goods_3_15_desc"},
};

struct Buff {
    std::string_view nameKey;
    std::string_view picture;
};

constexpr std::array kBuffs{
    Buff{"L_zjcl", "Goods_1_1.png"}, Buff{"L_gjl", "buffIcon-atk.png"}, Buff{"M_xl", "buffIcon-hp.png"},
    Buff{"L_mz", "skill-1.png"},     Buff{"L_sb", "skill-2.png"},       Buff{"L_bj", "skill-3.png"},
    Buff{"L_fy", "skill-4.png"},
};

Word wordOf(std::string_view key) {
    const auto* word = std::ranges::find(kWords, key, &Word::key);
    return word != kWords.end() ? *word : Word{key, kMysteryName, kEmptyFrame};
}

// Types count from 1 and the array from 0: type 7 reads index 6, while 0 and 8 get an empty name
// key with the first buff's picture.
Buff buffOf(int type) {
    return type >= 1 && type <= std::ssize(kBuffs) ? kBuffs[type - 1] : Buff{{}, kBuffs.front().picture};
}

// Gene goods have no name of their own in the goods table's stead: the gene's kind is unpacked
// from the code, and the chip test then picks between the chip's name and the whole gene's.
std::string goodsName(int type, int code) {
    if (!isGeneGoods(type, code)) return tr(GameConfigData::getInstance().getFixedGoodData(type, code).name);
    const int kind = getGeneFromGoodsCode(code).kind;
    return isGeneChipGoods(type, code) ? GeneData::getGeneChipName(kind) : GeneData::getGeneName(kind);
}

std::string amountText(double amount) {
    return changeFloatToString(myConvert<std::int64_t>(amount));
}

// Gene goods share one sentence, filled with the monster type the gene is for and the gene's name.
// Other goods bring their own text from the config table.
std::string goodsDescription(int type, int code) {
    if (isGeneGoods(type, code)) {
        return tr("L_syhhd", {{"monster", MonsterCreateData::getMonsterTypeName(getGeneFromGoodsCode(code).useFor)},
                              {"gene", goodsName(type, code)}});
    }
    const GoodsConfig goods = GameConfigData::getInstance().getFixedGoodData(type, code);
    // Up to 1 it is a rate, and reads as a percentage.
    const std::string propertyA = goods.propertyA <= 1
                                      ? myConvert<std::string>(static_cast<float>(goods.propertyA * 100))
                                      : amountText(goods.propertyA);
    // With `propertyA` at 0.25 the text receives 25, and at exactly 1 it receives 100; 500 goes
    // through `amountText` instead. No percent sign is added here.
    return tr(goods.desc, {{"propertyA", propertyA}, {"propertyB", amountText(goods.propertyB)}});
}

}  // namespace

// Malformed keys need their own case, since the default would pass them to `wordOf` and name them
// as a mystery gift.
std::string getAwardName(std::string_view key) {
    switch (const AwardKey award = AwardKey::parse(key); award.kind) {
        case Kind::Goods: return goodsName(award.first, award.second);
        case Kind::Monster: return MonsterCreateData::getMonsterName(award.first, award.second);
        case Kind::Material: return GeneData::getMaterialName(award.first);
        case Kind::GeneChip: return GeneData::getGeneChipName(award.first);
        case Kind::Gene: return GeneData::getGeneName(award.first);
        case Kind::Malformed: return {};
        default: return tr(wordOf(key).nameKey);
    }
}

// Genes and gene chips have no case here, so they take the default and get an empty text unless
// the key is in the word table.
std::string getAwardDescribe(std::string_view key) {
    switch (const AwardKey award = AwardKey::parse(key); award.kind) {
        case Kind::Goods: return goodsDescription(award.first, award.second);
        case Kind::Monster:
            return MonsterCreateData::getInstance().getRelationshipDescription(award.first, award.second);
        case Kind::Material: return tr(fmt::format("GM_{}", award.first));
        default: return tr(wordOf(key).descriptionKey);
    }
}

// A monster with the numbers 3 and 2 gives "army3-2.png". Malformed keys have no case of their
// own: the default finds no such word and returns the empty frame.
std::string getAwardPicName(std::string_view key) {
    switch (const AwardKey award = AwardKey::parse(key); award.kind) {
        case Kind::Goods: return getGoodsName(award.first, award.second);
        case Kind::Monster: return fmt::format("army{}-{}.png", award.first, award.second);
        case Kind::Material: return fmt::format("GM_{}.png", award.first);
        case Kind::GeneChip:
        case Kind::Gene: return genePicture({.kind = award.first, .quality = award.second, .useFor = award.third});
        default: return std::string(wordOf(key).picture);
    }
}

// The table check has to come before the name check, because an unknown word would otherwise pass
// with the mystery name, which is not empty. The listed word "prop" carries that same name and
// does count as named.
bool isNamedAward(std::string_view key) {
    const Kind kind = AwardKey::parse(key).kind;
    if (kind == Kind::Buff) return false;
    if (kind == Kind::Word && std::ranges::find(kWords, key, &Word::key) == kWords.end()) return false;
    return !getAwardName(key).empty();
}

std::string getResName(ResourceType type) {
    return tr(resourceKind(type).nameKey);
}

std::string getBuffName(int buffType) {
    return tr(buffOf(buffType).nameKey);
}

std::string getBuffPicName(int buffType) {
    return std::string(buffOf(buffType).picture);
}

// Any value other than 1 gives the second picture.
std::string getHeadPicFileName(int sex) {
    return sex == 1 ? "userHeadPicm.png" : "userHeadPicw.png";
}

// German and Russian share the English logo.
std::string getLogoPicName() {
    switch (Locallanguage::share().localizedType) {
        case LanguageType::SimplifiedChinese: return "LOGO_CN.png";
        case LanguageType::TraditionalChinese: return "LOGO_TW.png";
        default: return "LOGO_EN.png";
    }
}

std::string getHonorPic(int medalRank) {
    return fmt::format("mRank{}.png", medalRank);
}

// The enum's number is part of the file name, so renumbering `BuildingType` would point buildings
// at the wrong pictures.
std::string getBuildPicName(BuildingType type) {
    return fmt::format("icbuild{}.png", static_cast<int>(type));
}

}  // namespace game::GeneralMethod
