/*
 * Fills a new world with its alliances. foundScriptedAlliances walks the charter table, has each
 * alliance founded, then lets enrol add the neighbours who belong to it and after them the
 * settlers; furnishHome gives the home alliance its notice, applicants and log. The order of
 * enrolment matters, as rank and habits follow from the seat number alone. seatVeteran runs on its
 * own: it looks the home alliance up in the world's state and does nothing if the founding hasn't
 * happened yet.
 */
#include "sandbox/alliance/Scripted.h"

#include <array>

#include "sandbox/world/Neighbours.h"

namespace sandbox {
namespace {

constexpr int kHour = 3600;
constexpr int kMinutesPerDay = 24 * 60;

struct Charter {
    std::string_view name;
    int level;
    int joinType;
    int levelLimit;
    int powerLimit;
    /// Members from further afield, beside the neighbours who belong to it.
    int settlers;
    std::string_view oath;
};

/// In the order of their ids. The fifth is full, and the sixth takes anyone.
constexpr Charter kCharters[] = {
    {"Night Garden", 12, kJoinByApplication, 5, 0, 0, "What the ash buried, we grow back with teeth."},
    {"Black Crown", 22, kJoinByApplication, 30, 50'000, 12, "Kneel, or be composted. Daily raiders only."},
    {"夜明け Dawn", 16, kJoinByApplication, 10, 1000, 6, "Every time zone, one horde. 歡迎!"},
    {"Gravediggers", 8, kJoinFreely, 8, 0, 2, "We dig them in, we dig them up."},
    {"Last Orders", 1, kJoinFreely, 0, 0, 15, "The bar is full, but do knock."},
    {"Fresh Meat", 3, kJoinFreely, 0, 0, 3, "Beginners welcome. We only bite strangers."},
};

/// What sets the members apart, from the strongest down and then over again.
struct Habit {
    int offlineMinutes;
    int contribution;
    int dailyActive;
    std::string_view signature;
};

constexpr std::array<Habit, 7> kHabits{{
    {0, 1840, 42, "First in, last out."},
    {9 * kMinutesPerDay, 260, 0, "Gone scavenging. Back soon."},
    {35, 2210, 57, "Ask me for a garrison, any time."},
    {190, 930, 18, "一起加油!"},
    {20 * 60, 1275, 26, "The doctor will eat you now."},
    {3 * kMinutesPerDay, 410, 0, ""},
    {75, 120, 9, "New here, learning fast."},
}};

// The seat is the member count before the newcomer is added. Seat 0 becomes leader, seat 1 deputy
// and the rest plain members. Habits repeat after seven, so seat 9 gets the same row as seat 2.
void enrol(Alliance& alliance, const Neighbour& neighbour) {
    constexpr std::array kFirstDuties{UnionDuty::Leader, UnionDuty::DeputyLeader};
    const std::size_t seat = alliance.members.size();
    const Habit& habit = kHabits[seat % kHabits.size()];
    Member& member = alliance.members.emplace_back(newcomer(neighbour));
    member.duty = seat < kFirstDuties.size() ? kFirstDuties[seat] : UnionDuty::Member;
    member.offlineMinutes = habit.offlineMinutes;
    member.contribution = member.rankingContribution = habit.contribution;
    member.dailyActive = habit.dailyActive;
    member.signature = habit.signature;
    member.exchangeGate = 30;
}

void furnishHome(Alliance& home) {
    home.record.notice =
        "Donate every day, and leave the last dungeon stage until the evening. Juniper has the garrisons.";
    // These names have to stay among the neighbours, since the result of the search is
    // dereferenced at once.
    for (const std::string_view name : {"Scrapjaw", "Pickles", "Wren"})
        home.applicants.push_back(newcomer(*findNeighbour(home.world(), name)));

    using enum UnionEventType;
    home.log(Joined, {"Tinker"}, 96 * kHour);
    home.log(Appointed, {"Old Rust", "1"}, 80 * kHour);
    // The texts keep the order addTechExp uses: the technology's type, then the level it reached.
    home.log(TechLevelUp, {"1", "12"}, 51 * kHour);
    home.log(Left, {"Sprout"}, 47 * kHour);
    home.log(Joined, {"Monsoon"}, 30 * kHour);
    home.log(Raided, {"Tinker", "Belladonna"}, 20 * kHour);
    home.log(Plundered, {"Valkyrie", "Belladonna", "1284000"}, 19 * kHour);
    home.log(StageCleared, {"Juniper", "3", "30", "6"}, 2 * kHour);
}

}  // namespace

void foundScriptedAlliances(Alliances& alliances, World& world) {
    for (const Charter& charter : kCharters) {
        // Gold and activity grow with the level: an alliance of level 12 starts with 17400 and
        // 4560.
        Alliance& alliance = alliances.found({.name = std::string(charter.name),
                                              .level = charter.level,
                                              .gold = 1450 * charter.level,
                                              .oath = std::string(charter.oath),
                                              .activityExp = 380 * charter.level,
                                              .joinType = charter.joinType,
                                              .levelLimit = charter.levelLimit,
                                              .powerLimit = charter.powerLimit});
        // The neighbours name their alliance by this id, so moving a row of the table would give
        // its members to another charter.
        const int id = alliance.record.id;
        // Neighbours go before settlers, so where there are two or more of them, they hold the two
        // leading duties.
        for (const Neighbour& neighbour : neighbours(world)) {
            if (neighbour.allianceId == id) enrol(alliance, neighbour);
        }
        // Settlers line up by alliance: for id 3 they stand at (60, 20), (60, 21) and so on, so no
        // two are given the same place.
        for (int i = 0; i < charter.settlers; ++i) enrol(alliance, settlerAt(world, {20.f * id, 20.f + i}));
        if (id == kHomeAllianceId) furnishHome(alliance);
    }
}

void seatVeteran(Player& player) {
    Alliance* home = player.world().state<Alliances>().find(kHomeAllianceId);
    if (!home) return;
    Member& veteran = home->members.emplace_back(newcomer(player));
    veteran.contribution = 1500;
    veteran.rankingContribution = 1960;
    veteran.signature = "Bloom where you are buried.";
    veteran.exchangeGate = 30;
    // enrol makes its first member the leader, so the duty changes hands through appoint and isn't
    // written directly.
    home->appoint(veteran, UnionDuty::Leader);
}

}  // namespace sandbox
