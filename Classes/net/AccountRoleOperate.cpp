/*
 * Turns the two web replies of a login into game state. The account reply yields the role's id and
 * server; the role reply fills the player singleton and several other models in one pass. Both are
 * checked before anything is stored, so a failed login leaves the state as it was.
 */
#include "net/AccountRoleOperate.h"

#include "base/Hero.h"
#include "events/ActivityData.h"
#include "host/Analytics.h"
#include "net/ServerInfo.h"
#include "shell/Locallanguage.h"
#include "shell/PlatformOperation.h"
#include "shell/TimeController.h"
#include "shell/kit/Dialogs.h"
#include "shell/rules/Count.h"
#include "tasks/TasksData.h"
#include "world/HeroTroopsData.h"

namespace game::AccountRoleOperate {
namespace {

constexpr std::string_view kSuccess = "0";
constexpr std::string_view kRoleFailure = "1";

/// The text key for each "result" of a failed login.
constexpr std::pair<std::string_view, std::string_view> kAccountErrors[] = {
    {"1", "L_zhdj"},   {"6", "L_zhbcz"},   {"7", "L_mmcw"},  {"8", "L_cjzhsb"},
    {"9", "L_fwqbcz"}, {"10", "L_cjjssb"}, {"11", "L_jsdj"}, {"12", "L_fwqwh"},
};

// A result of "7" gives the text of L_mmcw; one that is not in the table gives an empty text.
std::string accountErrorText(std::string_view result) {
    for (const auto& [code, key] : kAccountErrors) {
        if (code == result) return tr(key);
    }
    return {};
}

bool isSet(const Json& flag) {
    return flag.asInt() != 0;
}

std::vector<int> toInts(const Json& array) {
    std::vector<int> values;
    for (const Json& item : array.items()) values.push_back(item.asInt());
    return values;
}

// Runs first in readRole, because the hero id set here is read back for the analytics account and
// for onLogin.
void readIdentity(Hero& hero, const Json& role) {
    hero.setLocale(role["locale"].asString());
    hero.setPositionInWorld(
        Vec2{static_cast<float>(role["positionX"].asInt()), static_cast<float>(role["positionY"].asInt())});
    hero.setHeroID(role["hero_id"].asString());
    hero.setHeroNickName(role["hero_name"].asString());
    hero.setSex(role["sex"].asInt());
    hero.setHaveSetName(isSet(role["confirmName"]));
}

void readProgress(Hero& hero, const Json& role) {
    hero.setHeroLevel(readCount(role["hero_level"]));
    hero.setLevelCurExp(role["hero_exp"].asInt(), false);
    hero.setVipLevel(readCount(role["vip_level"]));
    hero.setVipCurExp(role["vip_exp"].asInt(), false);
    hero.setPrestigeLevel(readCount(role["prestige_level"]));
    hero.setPrestigeExp(role["prestige_exp"].asInt(), false);
    hero.setRecUnionAward(isSet(role["recUnionAward"]));
    hero.setCompleteFirstPay(role["first_pay"].asBool());
    hero.setHeroGems(role["gems"].asInt());
    hero.setPower(role["power"].asInt());
    hero.setHadBuyBuild(readCount(role["hadBuyBuild"]));
    hero.setBuyPowerToday(readCount(role["buyPowerToday"]));
    hero.setCaptainLevel(readCount(role["captainLevel"]));
    hero.setMedalsLevel(readCount(role["medalsLevel"]));
    hero.setTodayMedals(role["todayMedals"].asInt());
    hero.setTotalMedals(role["totalMedals"].asInt64());
    hero.setLuckyDrawToday(readCount(role["luckyDrawToday"]));
    hero.setSuperDrawToday(readCount(role["superDrawToday"]));
    hero.setExPrestigeToday(readCount(role["exPrestigeToday"]));
    hero.setNewBieGuide(static_cast<NewbieGuideStage>(role["newGuide"].asInt()));
}

void readTasks(const Json& role) {
    TasksData& tasks = TasksData::getInstance();
    tasks.setNormalTaskNotRecNum(readCount(role["planMission"]));
    tasks.setDailyTaskNotRecNum(readCount(role["dailyMission"]));
    // Without this member the task list is not initialised here, and TasksData keeps what it
    // holds.
    if (role.has("mainMission")) tasks.initNormalTasksData(role["mainMission"]);
}

void readRewards(Hero& hero, const Json& role) {
    hero.setCouldGetReinforce(role["couldGetReinforce"].asBool());
    hero.setMonthCardRemain(role["monCardRe"].asInt());
    hero.setCouldRecMonthCard(role["monCardCo"].asBool());
    // A member that is no array leaves the hero's list as it is, while an empty array sets an
    // empty list. This list and the day count below decide the marks on the seven-day cards: a day
    // up to the count shows a button if it is listed, and a tick otherwise.
    if (role["sevenday"].isArray()) hero.setSevenDayNotReveice(toInts(role["sevenday"]));
    hero.setSignInDays(role["createDay"].asInt());
    hero.setBuyGrowthPlan(isSet(role["buyGrowthPlan"]));
    if (role["growthPlan"].isArray()) hero.setGrowthPlanNotReveice(toInts(role["growthPlan"]));
}

void readRole(const Json& role) {
    Hero& hero = Hero::getInstance();
    readIdentity(hero, role);
    readProgress(hero, role);
    hero.setanalyticsAccount(host::analytics::Account::open(hero.getHeroID()));
    readTasks(role);
    readRewards(hero, role);
    // After the energy itself, whose setter starts a whole countdown.
    TimeController::getInstence().setPowerTime(role["nextGetPower"].asInt());
    HeroTroopsData::getInstance().setDefendMonster(HeroTroopsData::initMissionTroops(role["defendArmy"]));
    // The five amounts go in by position, so their order here must match that of the fields they
    // fill.
    hero.setHeroData({role["RIron"].asInt64(), role["ROil"].asInt64(), role["RCrystal"].asInt64(),
                      role["RVirus"].asInt64(), role["RInfect"].asInt64()});
    ActivityData::getInstance().initActivity(role["activity"]);
    PlatformOperation::onLogin(hero.getHeroID());
}

}  // namespace

std::optional<RoleAddress> resolve_account_completed_data(const Json& document) {
    // A null document has no "0" as its result either, so it lands in this branch and gets a text
    // of its own.
    if (const std::string result = document["result"].asString(); result != kSuccess) {
        alert(document.isNull() ? tr("L_txcs") : accountErrorText(result));
        return std::nullopt;
    }
    RoleAddress role{document["role"]["hero_id"].asString(), document["role"]["server_id"].asString()};
    // A successful reply without a role ends here with no alert, before the last login server is
    // overwritten.
    if (role.heroId.empty()) return std::nullopt;
    ServerInfo::getInstance().setLast_Login(role.serverId);
    return role;
}

bool resolve_role_completed_data(const Json& document) {
    const std::string result = document["result"].asString();
    // The alert is for a null document or the result "1". Other failures, such as "0" without a
    // data object, return false with no alert. The object check stands before readRole, so that a
    // false return has changed nothing.
    if (document.isNull() || result == kRoleFailure) alert(tr("L_hqjssb"));
    if (result != kSuccess || !document["data"].isObject()) return false;
    readRole(document["data"]);
    return true;
}

}  // namespace game::AccountRoleOperate
