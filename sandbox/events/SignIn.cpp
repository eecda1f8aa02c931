// What coming back earns: the daily sign-in, the first seven days and the reinforcements.

#include "events/rules/SignIn.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "events/rules/Offers.h"
#include "sandbox/Facts.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/events/Events.h"
#include "sandbox/social/Mailbox.h"

namespace sandbox {
namespace {

struct Attendance {
    // The state moves forward only: naming the hero promises the reinforcements, the next new day
    // makes them wait, and recReinforce hands them out.
    enum class Reinforcements { None, Promised, Waiting, Received };

    // The gap grows by one each new day, and 0 means that today is already signed. A new player
    // starts at 1, so the first day can be signed at once.
    SignInStreak streak{.day = 0, .gap = 1};
    int daysSigned = 0;
    SignInPrizeFlags prizes{};
    /// The day on which the role was created is the first.
    int day = 1;
    std::set<int> unclaimedDays;
    Reinforcements reinforcements = Reinforcements::None;
};

using enum Attendance::Reinforcements;

void startAttendance(Player& player) {
    Attendance& attendance = player.state<Attendance>();
    if (player.isVeteran()) {
        // One signature short of the first prize.
        attendance = {.streak = {2, 1}, .daysSigned = 6, .day = 90, .reinforcements = Received};
        return;
    }
    // Filled from the same table in which recSevenDayAward looks up the award. A veteran has
    // returned by now and keeps an empty set, so there is nothing for one to claim.
    for (const SevenDayConfig& row : configTables(player).getSevenDayLoginData()) {
        attendance.unclaimedDays.insert(row.day);
    }
}

void describeAttendance(Player& player, Json& document) {
    const Attendance& attendance = player.state<Attendance>();
    const SignInStreak streak = attendance.streak;
    const SignInPrizeFlags& prizes = attendance.prizes;
    document.set("regisData", Json::array({attendance.daysSigned, streak.day, streak.gap, prizes[0], prizes[1],
                                           prizes[2], makeUpPrice(streak)}));
}

void describeFirstDays(Player& player, Json& role) {
    const Attendance& attendance = player.state<Attendance>();
    role.merge({{"createDay", attendance.day},
                {"sevenday", Json::arrayOf(attendance.unclaimedDays)},
                {"couldGetReinforce", attendance.reinforcements == Waiting}});
}

void startNewDay(Player& player) {
    Attendance& attendance = player.state<Attendance>();
    ++attendance.day;
    ++attendance.streak.gap;
    if (attendance.reinforcements == Promised) attendance.reinforcements = Waiting;
    player.push("nextDayRegis");
}

/// The award of a day of the streak, or of a prize.
Json grantRow(Player& player, int day) {
    // A day without a row yields an empty object and not a refusal, so the signature still counts.
    const auto& rows = configTables(player).getRegisitrationConfigData();
    const auto row = std::ranges::find(rows, day, &RegistrationStruct::day);
    return row == rows.end() ? Json::object() : grant(player, awardOf(row->award));
}

Json registration(Player& player, const Json& body) {
    Attendance& attendance = player.state<Attendance>();
    const bool makeUp = body["repair"].asBool();
    if (attendance.streak.gap == 0) return refuse(kNotDue);
    // The price depends on the streak as it stands, so it is taken before the outcome replaces the
    // streak. A failed payment leaves the attendance unchanged.
    if (makeUp && !payGems(player, makeUpPrice(attendance.streak))) return refuse(kCannotAfford);

    const SignInOutcome outcome = signIn(attendance.streak, makeUp);
    attendance.streak = {.day = outcome.streakDay, .gap = 0};
    attendance.daysSigned += outcome.daysSigned;
    Json awards = Json::array();
    // Grants one award for each day signed, ending with the new streak day: streakDay 5 with
    // daysSigned 3 gives days 3, 4 and 5.
    for (int day = outcome.streakDay - outcome.daysSigned + 1; day <= outcome.streakDay; ++day) {
        // Beyond kStreakDays, the award of that last day repeats.
        awards.push(grantRow(player, std::min(day, kStreakDays)));
    }
    return {{"award", awards}};
}

Json recRegisAward(Player& player, const Json& body) {
    Attendance& attendance = player.state<Attendance>();
    const int days = nextSignInPrize(attendance.prizes);
    // The client must name the same prize that nextSignInPrize picks, and it is the total of
    // signatures, not the streak, that has to reach it.
    if (body["days"].asInt() != days || attendance.daysSigned < days) return refuse(kNotDue);
    receiveSignInPrize(attendance.prizes, attendance.daysSigned);
    return {{"award", Json::array({grantRow(player, days)})}};
}

Json recSevenDayAward(Player& player, const Json& body) {
    Attendance& attendance = player.state<Attendance>();
    const int day = body["day"].asInt();
    // The day is compared first, so that claiming too early does not erase it. The row below is
    // used without a check, because erase succeeds only for a day that came from the same table.
    if (day > attendance.day || attendance.unclaimedDays.erase(day) == 0) return refuse(kNotDue);
    const auto row = std::ranges::find(configTables(player).getSevenDayLoginData(), day, &SevenDayConfig::day);
    return {{"day", day}, {"award", grant(player, awardOf(row->awards))}};
}

/// The client only announces the starter gift, and takes no award from the naming's reply, so the gift comes by mail.
void welcomeByName(Player& player, const RequestServed& request) {
    auto& state = player.state<Attendance>().reinforcements;
    // The fact is raised for other requests too, hence the first test. Naming the hero again
    // brings nothing, since the state has left None by then.
    if (!request.is(SocketRequestType::SetHeroName) || state != None) return;
    state = Promised;

    std::string gift;
    // Joins the gift into key=number pairs with a plus between them, in the form
    // Gold=100+Goods_3_2=1.
    for (const auto& [key, number] : newPlayerGift())
        gift += fmt::format("{}{}={}", gift.empty() ? "" : "+", key, number);
    // Static, because deliver is given its address, and an ordinary local would be gone once this
    // function returns.
    static constexpr Wording kWords{
        .title = {"Your starter gift", "新手礼物", "新手禮物", "Dein Startgeschenk", "Подарок новичку"},
        .content = {"With the compliments of headquarters.", "总部敬赠。", "總部敬贈。",
                    "Mit den besten Empfehlungen des Hauptquartiers.", "С наилучшими пожеланиями от штаба."}};
    deliver(player, {.award = gift, .wording = &kWords});
}

Json recReinforce(Player& player, const Json&) {
    auto& state = player.state<Attendance>().reinforcements;
    if (state != Waiting) return refuse(kNotDue);
    state = Received;
    return {{"award", grant(player, awardOf(reinforcements()))}};
}

void changeAttendance(Player& player, const Json& fields) {
    Attendance& attendance = player.state<Attendance>();
    // The present values serve as defaults, so that the cheat can change one field alone.
    attendance.streak = {fields["streak"].asInt(attendance.streak.day), fields["gap"].asInt(attendance.streak.gap)};
    attendance.daysSigned = fields["total"].asInt(attendance.daysSigned);
}

}  // namespace

void installSignIn(Registry& registry) {
    registry.onNewPlayer(startAttendance);
    registry.onPersonalData(describeAttendance);
    registry.onRole(describeFirstDays);
    registry.onNewDay(startNewDay);
    registry.onFact<RequestServed>(welcomeByName);
    registry.on(SocketRequestType::Registration, registration);
    registry.on(SocketRequestType::RecRegisAward, recRegisAward);
    registry.on(SocketRequestType::RecSevenDayAward, recSevenDayAward);
    registry.on(GameOperateType::RecReinforce, recReinforce);
    registry.cheat("signIn", changeAttendance);
}

}  // namespace sandbox
