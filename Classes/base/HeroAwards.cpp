// How award and spend objects reach the models.

#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "commander/genes/GeneData.h"
#include "production/MonsterCreateData.h"
#include "shell/Awards.h"
#include "shell/Listed.h"
#include "shell/TimeController.h"
#include "shell/kit/Dialogs.h"
#include "shell/rules/Text.h"

namespace game {
namespace {

/// What can be both gained and spent. False for any other key.
bool transfer(Hero& hero, std::string_view name, const AwardKey& key, int amount, bool add) {
    // The first branch that matches takes the amount, and `add` alone gives the direction.
    // Resources and gems are matched on the key's text, the rest on its parsed kind.
    if (const std::optional<ResourceType> resource = resourceOfAwardKey(name)) {
        hero.updateResource(*resource, amount, add);
    } else if (name == "Gold") {
        hero.updateGems(amount, add);
    } else if (key.kind == AwardKey::Kind::Goods) {
        // The backpack method takes type, then code, so the key's first number is the type and its
        // second the code.
        hero.setGoodsTopack(key.first, key.second, add, amount);
    } else if (key.kind == AwardKey::Kind::Material) {
        GeneData::getInstance().updateGeneMaterialNumber(key.first, amount, add);
    } else if (key.kind == AwardKey::Kind::GeneChip) {
        GeneData::getInstance().updateGeneChipNumber(key.first, key.second, key.third, amount, add);
    } else {
        return false;
    }
    return true;
}

// Keys that can also be spent go through `transfer`; the branches after it handle what can only be
// gained. An unknown key falls through and changes nothing.
void gain(Hero& hero, std::string_view name, int amount) {
    const AwardKey key = AwardKey::parse(name);
    if (transfer(hero, name, key, amount, true)) {
        if (name == "Gold") host::analytics::onReward(amount, "获得宝石");
    } else if (name == "Prestige") {
        // The experience setters take a new total, not an increment, so the sum is formed here and
        // saturates instead of overflowing. Passing true lets the level rise with it.
        hero.setPrestigeExp(saturatingAdd(hero.getPrestigeExp(), amount), true);
    } else if (name == "Exp") {
        hero.setLevelCurExp(saturatingAdd(hero.getLevelCurExp(), amount), true);
    } else if (name == "VipExp") {
        hero.setVipCurExp(saturatingAdd(hero.getVipCurExp(), amount), true);
    } else if (name == "Medals") {
        hero.increaseMedals(amount);
    } else if (key.kind == AwardKey::Kind::Monster) {
        MonsterCreateData::getInstance().updatePlayerMonsterVec(key.first, key.second, amount);
    } else if (key.kind == AwardKey::Kind::Buff) {
        TimeController::getInstence().pushBackGainTime(static_cast<GainType>(key.first), amount);
    }
}

}  // namespace

std::string Hero::addAward(const Json& award, std::string_view text, bool popup) {
    if (award.isNull()) return {};

    std::string gained;
    // For {"Gold": 50, "Exp": 200} this adds 50 gems, raises the experience by 200 and returns two
    // named counts with one separator between them. A key that `gain` ignores is still named in
    // the text.
    for (const auto& [name, value] : award.members()) {
        const int amount = value.asInt();
        gain(*this, name, amount);
        if (!gained.empty()) gained += listSeparator();
        gained += namedCount(GeneralMethod::getAwardName(name), amount);
    }
    if (popup) toast(fill(text, {{"award", gained}}));
    return gained;
}

// Runs the same `transfer` as an award, with `add` false. Gain-only keys such as "Exp" or "Medals"
// make it return false, and that result is dropped, so they cost nothing here.
void Hero::spendProcess(const Json& spend, std::string_view item) {
    for (const auto& [name, value] : spend.members()) {
        const int amount = value.asInt();
        const AwardKey key = AwardKey::parse(name);
        transfer(*this, name, key, amount, false);
        // Reported as one purchase at the whole price: 30 gems give a count of 1 and a price of
        // 30.
        if (name == "Gold") host::analytics::onPurchase(item, 1, amount);
        if (key.kind == AwardKey::Kind::Goods)
            host::analytics::onUse(goodsKey(key.first, key.second) + "_name", amount);
    }
}

}  // namespace game
