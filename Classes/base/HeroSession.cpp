// The two ends of a role's session, which reach into every model.

#include "alliance/UnionData.h"
#include "base/Hero.h"
#include "base/Screens.h"
#include "base/buildings/Jobs.h"
#include "base/rules/Saturate.h"
#include "battle/MapData.h"
#include "commander/Screens.h"
#include "commander/genes/GeneData.h"
#include "commander/skills/HeroSkillsData.h"
#include "events/ActivityData.h"
#include "net/MsgDispatch.h"
#include "net/SocketChat.h"
#include "net/account/LoginLayer.h"
#include "production/LabResearchData.h"
#include "production/MonsterCreateData.h"
#include "production/Screens.h"
#include "shell/MusicManagement.h"
#include "shell/TimeController.h"
#include "shell/rules/Count.h"
#include "social/chat/ChatTranslationData.h"
#include "social/friends/FriendsData.h"
#include "social/mail/MailData.h"
#include "tasks/TasksData.h"
#include "world/HeroTroopsData.h"
#include "world/Screens.h"
#include "world/WorldMapData.h"

namespace game {

// Replaces the role's state model by model from one document. Apart from "addition", each part is
// loaded whether or not its member is present, so a missing member reaches its loader as an empty
// value.
void Hero::initPersonalData(const Json& document) {
    // This is an increment on top of the prestige experience already held, unlike the values
    // below, which overwrite. Loading the same document twice adds it twice.
    if (document.has("addition")) {
        setPrestigeExp(saturatingAdd(prestigeExp_, document["addition"]["getPre"].asInt()), true);
    }
    geneCopyAvailabel_ = document["geneCopyAvailable"] == Json(true);

    TimeController& timers = TimeController::getInstence();
    // Clearing has to come before loading: the timer calls below fill the same controller, and
    // clearing it after them would throw away what they had just read.
    clearBuildingData();
    WorldMapData::getIntence().clearAllData();
    timers.clearAllVector();

    BuildingData::initBuildingData(document["buildData"]);
    LabResearchData::getInstance().initPlayerData(document["researchData"]);
    initGoodsData(document["goodsData"]);
    timers.initEffectTime(document["createGoodsData"]);
    MonsterCreateData::getInstance().initPlayerData(document["monsterData"]);
    retakePlacedMonsters();
    timers.initCreatingMonster(document["monsterCreateData"]);
    timers.initReformingMonster(document["monsterUpgradeData"]);
    HeroSkillsData::getInstatnce().initSkillsData(document["skillData"]);
    timers.initGainTime(document["buffData"]);
    initRegisData(document["regisData"]);
    HeroTroopsData::getInstance().initMission(document["mission"]);
    timers.initBeAttackData(document["beAttack"]);
    timers.initUnionGarrisionData(document["garrision"]);
    MapData::getInstance().initBigChapterData(document["progress"]);
    // Redraws once, after the models above are loaded, so that the maps and the queue don't show a
    // half-filled state. With those screens closed it does nothing.
    refreshBuildings();

    // Goes through the setter because that posts a message; the army size on the next line is
    // stored silently.
    setBattlePower(document["battlePower"].asInt());
    maxArmyNumber_ = document["maxArmyNum"].asInt();
    MailData::getInstance().setNotReadEmailNumber(readCount(document["emialNum"]));
    MailData::getInstance().setNotReadReportNumber(readCount(document["reportNum"]));
    ChatTranslationData::getIntence().deleteTranslData();
}

// Of this record only two flags are reset; levels, stock and buildings keep the old role's values
// until new data overwrites them.
void Hero::changeAccount() {
    // True means that the medal ranking has not been fetched, so the next role asks for its own
    // instead of seeing this one's.
    firstComeMetalRank_ = true;
    showPowerChange_ = false;
    MsgDispatch::getInstance().clearMsgReceive();
    ActivityData::destroyInstance();
    UnionData::destroyInstance();
    MusicManagement::getInstance().playLoginBackgroundMucsic();
    SocketChat::getInstance().changeAccount();
    // Whatever the last session asked is never answered in this one.
    forgetAskedMoves();
    forgetAskedLegs();
    forgetAskedFinishes();
    forgetAskedCures();
    forgetAskedOffers();
    forgetAskedUpgrades();
    forgetAskedResets();
    // The scene is emptied before the login layer goes in; the other way round, the login layer
    // would be removed too.
    runningScene().removeChildren();
    present(LoginLayer::createWithBackGround(), z::kMap);

    // These models are emptied after the old screens have left the scene, so no screen there still
    // draws from them.
    MapData::deleteMapData();
    MailData::releaseData();
    GeneData::getInstance().clearAllData();
    TasksData::getInstance().clearAllData();
    TimeController::getInstence().clearAllVector();
    // Attack warnings have a clearing call of their own. A data load replaces them through
    // `initBeAttackData`, but nothing refills them here, so they must be dropped explicitly.
    TimeController::getInstence().clearBeAttackData();
    FriendsData::clearAllData();
}

}  // namespace game
