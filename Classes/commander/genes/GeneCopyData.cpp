/*
 * Holds the dungeon's stages in memory and applies the replies about progress, fights, sweeps and
 * resets to them. The stages load from a property list, are opened by hero level, and then take
 * the server's rows. Every lookup through `copyVec` or `find` first opens stages that the hero has
 * newly reached, so callers need not announce a level-up. Experience goes to `Hero`, drops go to
 * `GeneData`, and the messages posted afterwards let screens redraw.
 */
#include "commander/genes/GeneCopyData.h"

#include <algorithm>

#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "commander/genes/GeneData.h"
#include "engine/storage/Files.h"
#include "host/Analytics.h"
#include "net/MsgDispatch.h"
#include "shell/Locallanguage.h"
#include "shell/PlatformOperation.h"

namespace game {
namespace {

bool isUnlocked(const GeneCopyStruct& stage, int heroLevel) {
    return heroLevel >= geneCopyUnlockLevel(stage.id);
}

int readStars(const Json& stars) {
    return std::clamp(stars.asInt(), 0, kGeneCopyFullStars);
}

void closeForToday(GeneCopyStruct& stage) {
    stage.isFirstAtk = false;
    stage.canAtk = false;
}

void addExperience(const Json& reply) {
    Hero& hero = Hero::getInstance();
    hero.setLevelCurExp(saturatingAdd(hero.getLevelCurExp(), reply["Exp"].asInt()), true);
    hero.setPrestigeExp(saturatingAdd(hero.getPrestigeExp(), reply["Prestige"].asInt()), true);
}

// Each of these three takes one kind of drop, and tells whether there was a list of it.

bool updateMaterial(const Json& ids) {
    // A list that is present but empty still counts, so the message is posted and the result is
    // true.
    if (!ids.isArray()) return false;
    for (const Json& id : ids.items()) GeneData::getInstance().updateGeneMaterialNumber(id.asInt(), 1, true);
    post(DispatchMsgType::GeneMaterialsChanged);
    return true;
}

bool updateGeneChip(const Json& rows) {
    if (!rows.isArray()) return false;
    for (const Json& row : rows.items()) {
        if (!row.isArray()) continue;
        GeneData::getInstance().updateGeneChipNumber(row[0].asInt(), row[1].asInt(), row[2].asInt(), 1, true);
    }
    post(DispatchMsgType::GeneChipsChanged);
    return true;
}

bool updateGene(const Json& rows) {
    if (!rows.isArray()) return false;
    for (const Json& row : rows.items()) {
        if (!row.isArray()) continue;
        GeneData::getInstance().addGeneData(row[0].asInt(), row[1].asInt(), row[2].asInt(), row[3].asInt());
    }
    post(DispatchMsgType::GenesChanged);
    return true;
}

}  // namespace

GeneCopyData& GeneCopyData::getInstance() {
    static GeneCopyData instance;
    return instance;
}

void GeneCopyData::initCopyData(const Json& progress) {
    if (!copyVec_.empty()) return;
    copyVec_ = parseGeneCopyStages(files::readPlist(PlatformOperation::getUIPath() + kGeneCopyFile));
    for (GeneCopyStruct& stage : copyVec_) stage.name = tr(stage.name);
    // `copyVec` may have run on the empty list and raised this to the hero's level; without
    // setting it back, no stage of the freshly loaded list would count as newly reached.
    openedForLevel_ = 0;
    openUnlockedStages();
    // Comes after the opening, so that the server's flags win over a stage opened by level alone;
    // stages without a row stay as they are.
    updateJsonData(progress);
}

void GeneCopyData::updateJsonData(const Json& progress) {
    for (const Json& row : progress.items()) {
        GeneCopyStruct* stage = find(row[0].asInt());
        if (!stage) continue;
        stage->star = readStars(row[1]);
        stage->canAtk = row[3].asInt() == 1;
        if (stage->canAtk) stage->isFirstAtk = row[2].asInt() == 1;
    }
}

void GeneCopyData::openUnlockedStages() {
    const int heroLevel = Hero::getInstance().getHeroLevel();
    for (GeneCopyStruct& stage : copyVec_) {
        // Opens a stage only on crossing its level: with an unlock level of 30, going from 28 to
        // 31 opens it, and the next look, from 31 to 31, leaves it closed if it has been fought
        // since.
        if (isUnlocked(stage, heroLevel) && !isUnlocked(stage, openedForLevel_)) stage.canAtk = true;
    }
    openedForLevel_ = std::max(openedForLevel_, heroLevel);
}

void GeneCopyData::clearAllData() {
    copyVec_.clear();
}

const std::vector<GeneCopyStruct>& GeneCopyData::copyVec() {
    openUnlockedStages();
    return copyVec_;
}

GeneCopyStruct* GeneCopyData::find(int id) {
    openUnlockedStages();
    const auto stage = std::ranges::find(copyVec_, id, &GeneCopyStruct::id);
    // Points into `copyVec_`, so it must not be kept past `clearAllData`.
    return stage != copyVec_.end() ? &*stage : nullptr;
}

GeneCopyStruct GeneCopyData::getGeneCopyData(int id) {
    const GeneCopyStruct* stage = find(id);
    return stage ? *stage : GeneCopyStruct{};
}

int GeneCopyData::getCanAtkCopy() {
    return static_cast<int>(std::ranges::count_if(copyVec(), &GeneCopyStruct::canSweep));
}

int GeneCopyData::getSweepUsePower() {
    // Counts one energy per stage: if five stages can be swept and three of them still have their
    // first attack, the result is 3.
    return static_cast<int>(std::ranges::count_if(
        copyVec(), [](const GeneCopyStruct& stage) { return stage.canSweep() && stage.isFirstAtk; }));
}

void GeneCopyData::updateAtkJsonData(const Json& reply, int level) {
    const std::string stageName = fmt::format("基因关卡-{}", level);
    // A fight that was not won changes nothing here: it gives no experience, and the stage stays
    // open for another try.
    if (reply["win"].asInt() != 1) {
        host::analytics::onStageFailed(stageName, "打不过");
        return;
    }
    host::analytics::onStageCompleted(stageName);

    addExperience(reply);
    if (GeneCopyStruct* stage = find(level)) {
        // Keeps the best result: two stars after an earlier three leave three.
        stage->star = std::max(stage->star, readStars(reply["star"]));
        closeForToday(*stage);
    }
    // A fight drops one kind of thing.
    if (!updateMaterial(reply["material"]) && !updateGene(reply["gene"])) updateGeneChip(reply["chip"]);
    post(DispatchMsgType::GeneCopyChanged);
}

void GeneCopyData::analysisSweepData(const Json& reply) {
    addExperience(reply);
    // Unlike after a fight, all three run whatever the others find, so one sweep can bring several
    // kinds.
    updateGeneChip(reply["chip"]);
    updateGene(reply["gene"]);
    updateMaterial(reply["material"]);
    resetCopy(reply["wipeOut"]);
}

void GeneCopyData::resetCopy(const Json& sweptIds) {
    for (const Json& id : sweptIds.items()) {
        if (GeneCopyStruct* stage = find(id.asInt())) closeForToday(*stage);
    }
    post(DispatchMsgType::GeneCopyChanged);
}

void GeneCopyData::resetCopy() {
    const int heroLevel = Hero::getInstance().getHeroLevel();
    for (GeneCopyStruct& stage : copyVec_) {
        if (!isUnlocked(stage, heroLevel)) continue;
        stage.isFirstAtk = false;
        stage.canAtk = true;
    }
    post(DispatchMsgType::GeneCopyChanged);
}

}  // namespace game
