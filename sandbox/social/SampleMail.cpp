/*
 * Fills a new player's mailbox: a welcome with supplies for a beginner, and old mails, an out box
 * copy and battle reports for a veteran. The letters are constant data that go through deliver and
 * keepCopy like real ones. The reports are staged from sites on the map and from fights between
 * armies made up from levels, then handed to the usual report functions. The order of the calls
 * sets the order of the lists, since later records get higher ids.
 */
#include "sandbox/battle/PlayerArmy.h"
#include "sandbox/social/Mailbox.h"
#include "sandbox/world/MapRequests.h"
#include "sandbox/world/MarchReports.h"

namespace sandbox {
namespace {

// The map has to have a site at each of these tiles, because seedReports takes the lookup's value
// without a fallback.
constexpr Vec2 kWildPoint{301, 300};
constexpr Vec2 kHeldPoint{298, 300};
constexpr Vec2 kRivalBase{302, 301};
constexpr Vec2 kWeakBase{297, 298};

// Letters and filed records keep only a pointer to the words, so these have to live as long as the
// program, as constants at namespace scope do.
const Wording kWelcomeWords{
    .title = {"Welcome, commander", "欢迎你，指挥官", "歡迎你，指揮官", "Willkommen, Kommandant",
              "Добро пожаловать, командир"},
    .content = {
        "The outbreak has taken the cities, and what is left belongs to whoever can hold it.\n\n"
        "Build up your base, breed an army and find yourself an alliance. These supplies should see you through "
        "the first night.",
        "疫情吞没了城市，剩下的一切属于守得住它的人。\n\n建设基地，培育军队，再找一个联盟。这些物资足够你撑过第一夜。",
        "疫情吞沒了城市，剩下的一切屬於守得住它的人。\n\n建設基地，培育軍隊，再找一個聯盟。這些物資足夠你撐過第一夜。",
        "Der Ausbruch hat die Städte genommen, und was übrig ist, gehört dem, der es halten kann.\n\n"
        "Bau deine Basis aus, züchte eine Armee und such dir eine Allianz. Diese Vorräte bringen dich durch die erste "
        "Nacht.",
        "Эпидемия захватила города, и всё, что осталось, принадлежит тому, кто сумеет это удержать.\n\n"
        "Отстройте базу, выведите армию и найдите себе альянс. Этих припасов хватит на первую ночь.",
    }};
// Title and content stay empty here, since the wording takes their place when the mail is listed
// or read.
const Letter kWelcome{.award = "R_Iron=2000+R_Oil=2000+Gold=20", .wording = &kWelcomeWords};

const Wording kShieldWords{
    .title = {"Shield expired", "保护罩已失效", "保護罩已失效", "Schutzschild abgelaufen", "Щит истёк"},
    .content = {"Your beginner's shield has run out. Set a defence army.", "你的新手保护罩已经失效。请设置防守部队。",
                "你的新手保護罩已經失效。請設置防守部隊。",
                "Dein Anfängerschild ist abgelaufen. Stell eine Verteidigungsarmee auf.",
                "Ваш щит новичка закончился. Назначьте армию обороны."}};
const Wording kArenaWords{.title = {"Arena season", "竞技场赛季", "競技場賽季", "Arenasaison", "Сезон арены"},
                          .content = {"The ladder is settled every two days. Hold your rank.",
                                      "排名每两天结算一次。守住你的名次。", "排名每兩天結算一次。守住你的名次。",
                                      "Die Rangliste wird alle zwei Tage abgerechnet. Halte deinen Rang.",
                                      "Итоги рейтинга подводятся раз в два дня. Удержите своё место."}};
const Wording kMaintenanceWords{
    .title = {"Maintenance", "维护", "維護", "Wartung", "Техработы"},
    .content = {"The servers rest for ten minutes on Monday at dawn.", "服务器将于周一黎明休息十分钟。",
                "伺服器將於週一黎明休息十分鐘。", "Die Server ruhen am Montag bei Tagesanbruch zehn Minuten lang.",
                "В понедельник на рассвете серверы отдохнут десять минут."}};
const Wording kSightingsWords{
    .title = {"New sightings", "新发现", "新發現", "Neue Sichtungen", "Новые находки"},
    .content = {"Richer crystal fields have been seen to the east.", "东边发现了更丰富的水晶矿。",
                "東邊發現了更豐富的水晶礦。", "Im Osten wurden reichere Kristallfelder gesichtet.",
                "На востоке замечены богатые месторождения кристаллов."}};
const Wording kSupplyWords{
    .title = {"Supply drop", "空投补给", "空投補給", "Versorgungsabwurf", "Сброс припасов"},
    .content = {"A transport plane came down near your base. Its cargo is yours, commander.",
                "一架运输机在你的基地附近降落。货物归你了，指挥官。",
                "一架運輸機在你的基地附近降落。貨物歸你了，指揮官。",
                "Ein Transportflugzeug ist nahe deiner Basis niedergegangen. Seine Ladung gehört dir, Kommandant.",
                "Рядом с вашей базой сел транспортный самолёт. Его груз ваш, командир."}};

/// Oldest first, and more than a page.
const Letter kVeteranMail[] = {
    {.read = true, .hoursOld = 190, .wording = &kShieldWords},
    {"Juniper", "Join us?", "We could use someone with your stomach for worms.", "", true, 171},
    {"Tumbleweed", "Truce", "I have nothing worth taking. Honestly. Please stop looking.", "", true, 150},
    {.read = true, .hoursOld = 122, .wording = &kArenaWords},
    {"Corbeau", "Iron for oil", "I have more iron than I can store. Interested?", "", true, 99},
    {"Juniper", "Garrison sent", "My zombies are at your gate. Feed them nothing.", "", true, 75},
    {.read = true, .hoursOld = 52, .wording = &kMaintenanceWords},
    {"Corbeau", "Behind the shield", "Don't waste a march on me this week.", "", true, 31},
    {.read = true, .hoursOld = 20, .wording = &kSightingsWords},
    {"Scrapjaw", "Nice warehouse", "It would be a shame if something happened to it.", "", false, 7},
    {"Juniper", "Raid at dusk", "Scrapjaw's army is out gathering.\nI take the north road, you the east. Are you in?",
     "", false, 3},
    {.award = "R_Iron=5000+Gold=50+Goods_4_1=1", .hoursOld = 1, .wording = &kSupplyWords},
};

/// These fights are long over: they leave a report and change nothing.
void seedReports(Player& player) {
    World& world = player.world();
    const auto siteAt = [&world](Vec2 tile) { return world.state<Atlas>().siteAt(tile).value(); };
    // Both sides, the player included, get an army made from their level, so the player's real
    // monsters are neither used nor lost.
    const auto armyOf = [&world](const Party& party) { return wildCombatant(world, armyOfLevel(party.level, 1)); };
    // The clash is taken by value, so the result can be filled in and the plunder cleared on a
    // private copy.
    const auto report = [&](ReportType type, Clash clash) {
        clash.result = fight(armyOf(clash.attacker), armyOf(clash.defender), 1);
        // The plunder in the calls below is what a victory would bring. After a lost fight it is
        // cleared, so the report does not show loot that was never taken.
        if (!clash.result.won) clash.plunder = {};
        reportClash(player, type, clash);
    };
    const Site wild = siteAt(kWildPoint);
    const Site held = siteAt(kHeldPoint);
    const Party me = partyOf(player);
    // The tile has to hold an owned base: value() throws if the site has no owner.
    const Party weakling = partyOf(siteAt(kWeakBase).owner.value());
    const Party bully = partyOf(neighbours(world).front());

    // These calls run from oldest to newest as the list shows them, so the raid on the player ends
    // up on top.
    fileScoutReport(player, held);
    fileScoutReport(player, siteAt(kRivalBase));
    reportTurnBack(player, held);
    // Here the fight is over a resource tile, so the clash takes the tile and its resource from
    // the site. The next one is at a base and names no resource.
    report(ReportType::Attacked, {me, weakling, held.tile, held.resource, {}, {0, 0, 0, 5400, 0}});
    report(ReportType::Attacked, {me, weakling, kWeakBase, WorldResourceType::None, {}, {8200, 6100, 950, 0, 0}});
    // Nobody owns the wild tile, so the defender is put together by hand with an empty name and
    // the site's own level and position. Items are listed as a reward in place of plunder.
    report(ReportType::Attacked, {me,
                                  {"", wild.level, wild.tile},
                                  wild.tile,
                                  wild.resource,
                                  {},
                                  {},
                                  {{"Exp", 120}, {"Goods_1_12", 2}, {"Goods_4_3", 1}}});
    // The roles are swapped: the first neighbour attacks and the player defends at home.
    report(ReportType::WasAttacked, {bully, me, me.home, WorldResourceType::None, {}, {12400, 9800, 3100, 640, 0}});
}

}  // namespace

void seedMailbox(Player& player) {
    // A beginner gets the welcome and nothing else, so the out box and the reports start empty.
    if (!player.isVeteran()) return deliver(player, kWelcome);
    // Ids rise in the order of delivery, so the last letter, one hour old, heads the inbox.
    // Delivering them in another order would make the list disagree with the times it shows.
    for (const Letter& letter : kVeteranMail) deliver(player, letter);
    // At 168 hours this is dated three hours after Juniper's invitation of 171 hours ago, so it
    // reads as the reply to it.
    keepCopy(player, "Juniper", {.title = "Count me in", .content = "Where do I sign?", .hoursOld = 168});
    seedReports(player);
}

}  // namespace sandbox
