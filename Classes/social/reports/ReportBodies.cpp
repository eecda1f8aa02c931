/*
 * Turns a report's Json into headings, lines and pictures on a page, for battles, arena fights,
 * scouting and return notices. `contentTypeOf` tells what kind of target a report is about, and
 * many helpers branch on it, since the same field can hold a code in one kind and a name in
 * another. `encounterOf` gathers the names, and the two fight writers then ask the `Encounter`
 * which side the reader was on. No state is kept here: each piece lands below what the page
 * already holds, so the order of calls is the order on the page.
 */
#include "social/reports/ReportBodies.h"

#include "production/MonsterCreateData.h"
#include "shell/Awards.h"
#include "shell/Captioned.h"
#include "shell/GameConfigData.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"
#include "social/reports/ReportColumn.h"
#include "world/WorldMapData.h"

namespace game {
namespace {

constexpr float kIndent = ReportColumn::kIndent;
constexpr TextStyle kHeadline = font(18).colored(color::kPaleYellow);

std::string pointName(const Json& code) {
    return WorldMapData::getBuildingName(static_cast<WorldResourceType>(code.asInt()));
}

std::string terrainName(const Json& code) {
    return WorldMapData::getTerritoryName(static_cast<TerrainType>(code.asInt()));
}

std::string coordinates(const Json& report) {
    return fmt::format("({},{})", report["placeX"].asInt(), report["placeY"].asInt());
}

/// The name of the monster in a row of type, level and count.
std::string monsterName(const Json& stack) {
    return MonsterCreateData::getMonsterName(stack[0].asInt(), stack[1].asInt());
}

// Fights

Color getColor(AmountSign sign, std::int64_t amount) {
    // The colour follows the mark, so a figure that gets no mark, whatever its sign, stays white.
    if (getMark(sign, amount).empty()) return color::kWhite;
    return sign == AmountSign::Gain ? color::kGreen : color::kRed;
}

void writeResult(ReportColumn& page, const Json& report, std::string_view outcomeKey, bool favourable) {
    page.line(captioned("L_zdsj", report["time"].asString()));
    page.line(captioned("L_zdjg", tr(outcomeKey)), font(16).colored(favourable ? color::kGreen : color::kRed));
}

std::string battleHeadline(const Json& report, const Encounter& encounter, ReportType type) {
    const std::string_view key = battleHeadlineKey(encounter, type, contentTypeOf(report), report.has("garrision"));
    if (key.empty()) return "";
    const std::string point = pointName(report["targetCode"]);
    // Each headline text takes what it needs from the same set of values. `name` is the defender
    // where the type is `Attacked` and the attacker otherwise; `address` and `resources` are two
    // names for the same point.
    return tr(key, {{"name", type == ReportType::Attacked ? encounter.defender : encounter.attacker},
                    {"atk_name", encounter.attacker},
                    {"def_name", encounter.defender},
                    {"level", report["defend"]["level"].asInt()},
                    {"address", point},
                    {"resources", point}});
}

NodePtr spoilsCell(std::string_view picture, int count, std::string name, std::string badge = {}) {
    constexpr float kNameWidth = 220;
    auto icon = ui::icon(picture);
    // The labels are children of the icon and lie to its right, so the row measures only the
    // icon's height.
    const float left = icon->width() + 8;
    icon->add(ui::label(GeneralMethod::amountText(count), font(16)),
              atPoint(left, icon->height() - 10, Anchor::TopLeft));
    icon->add(ui::label(std::move(name), font(16).colored(color::kGold).fitted(kNameWidth)),
              atPoint(left, 10, Anchor::BottomLeft));
    if (!badge.empty()) {
        icon->add(ui::label(std::move(badge), font(16).outlined(2)), inside(Anchor::Bottom, {0, 5}));
    }
    return icon;
}

NodePtr goodsCell(const AwardKey& key, int count) {
    const GoodsConfig goods = GameConfigData::getInstance().getFixedGoodData(key.first, key.second);
    const std::string awardKey = goodsKey(key.first, key.second);
    // Goods whose `propertyA` is above 1 carry it as a badge, so 500 shows as a plus sign and the
    // formatted 500, while 1 or 0 shows no badge.
    const auto amount = myConvert<std::int64_t>(goods.propertyA);
    return spoilsCell(GeneralMethod::getAwardPicName(awardKey), count, GeneralMethod::getAwardName(awardKey),
                      goods.propertyA > 1 ? "+" + GeneralMethod::changeFloatToString(amount) : "");
}

/// Only wild monsters leave spoils, so only their reports have the section: experience first, then the goods, two to a
/// row.
void writeSpoils(ReportColumn& page, const Json& report) {
    constexpr float kSecondColumn = 0.61f;
    if (contentTypeOf(report) != ReportContentType::WildPoint) return;
    const Json& award = report["award"];
    page.section(tr(award.isNull() ? "L_zlpw" : "L_zlp"));
    if (award.isNull()) return;

    page.put(spoilsCell("powUp16.png", award["Exp"].asInt(), tr("L_jingyan")));
    // Experience has taken the left half of the first row, so the first goods go to its right.
    // With three goods the rows are experience and A, then B and C: B finds the row full, ends it
    // and starts at the indent.
    bool rowIsFull = false;
    for (const Json::Member& member : award.members()) {
        const AwardKey key = AwardKey::parse(member.key);
        if (key.kind != AwardKey::Kind::Goods) continue;
        if (rowIsFull) page.endRow(8);
        page.put(goodsCell(key, member.value.asInt()), rowIsFull ? kIndent : kSecondColumn);
        rowIsFull = !rowIsFull;
    }
    // Closes the last row, whether it holds one cell or two; without it the cells would stick out
    // below the page.
    page.endRow();
}

std::int64_t amountTaken(const Json& report, ResourceType resource) {
    if (contentTypeOf(report) == ReportContentType::Base) {
        return report["robResource"][resourceKind(resource).amountKey].asInt64();
    }
    // A held point yields one resource, with its amount in `getResource`. If `targetCode` maps to
    // iron and the amount is 500, iron gets 500 and the other four get 0. Wild points and other
    // kinds end up at 0 as well.
    const bool gathered = contentTypeOf(report) == ReportContentType::HeldPoint &&
                          toResourceType(report["targetCode"].asInt()) == resource;
    return gathered ? report["getResource"].asInt64() : 0;
}

void writeResources(ReportColumn& page, const Json& report, AmountSign sign) {
    constexpr std::array kOrder{ResourceType::Crystal, ResourceType::Infect, ResourceType::Iron, ResourceType::Oil,
                                ResourceType::Virus};
    constexpr float kAmountHeight = 26;
    page.section(tr("L_qdzy"));
    // Columns start at 0.13 and step by 0.165, so the five stand at 0.13, 0.295, 0.46, 0.625 and
    // 0.79.
    float share = 0.13f;
    for (const ResourceType resource : kOrder) {
        const std::int64_t amount = amountTaken(report, resource);
        const std::string text = std::string(getMark(sign, amount)) + GeneralMethod::changeFloatToString(amount);
        page.put(ui::picture(resourceIconName(resource)), share)
            .add(ui::label(text, font(18).colored(getColor(sign, amount)).fitted(120)),
                 at(0.5f, 0, Anchor::Top).offset(0, -3));
        share += 0.165f;
    }
    // The amounts hang below their pictures as children, which `put` does not measure, so the row
    // needs 26 more to keep the next section off them.
    page.endRow(kAmountHeight);
}

void addTipsBtn(Node& strip) {
    const auto tipsBtn = [] { present(DetailedMsgLayer::create(tr("L_zbdbms")), z::kAlert); };
    strip.add(ui::button("msg.png", tipsBtn), at(0.9f, 0.5f).scaled(0.6f).named("tips"));
}

NodePtr geneCount(const Json& side, int grade) {
    // Grades are keyed as text: grade 2 reads the member "2" of `gene` and shows `bReportLV2.png`.
    // A missing grade counts 0.
    const int count = side["gene"][std::to_string(grade)].asInt();
    return ui::row(8, ui::picture(fmt::format("bReportLV{}.png", grade)),
                   ui::label(GeneralMethod::amountText(count), font(16)));
}

/// The reader's side is on the left.
void writeGenes(ReportColumn& page, const Json& report, const Encounter& encounter) {
    constexpr float kOtherColumn = 0.55f;
    // A reader on neither side is not a defender, so the attacker's figures then stand on the
    // left.
    const Json& own = report[encounter.readerDefended() ? "defend" : "attack"];
    const Json& other = report[encounter.readerDefended() ? "attack" : "defend"];
    const TextStyle head = font(16).colored(color::kSteel).fitted(0.4f * page.width());

    addTipsBtn(page.section(tr("L_zbdb")));
    page.put(ui::label(tr("L_wfpjsl"), head));
    page.put(ui::label(tr("L_dfpjsl"), head), kOtherColumn);
    page.endRow(12);
    page.put(geneCount(own, 1));
    page.put(geneCount(own, 2), 0.32f);
    page.put(geneCount(other, 1), kOtherColumn);
    page.put(geneCount(other, 2), 0.75f);
    page.endRow(12);
    page.put(geneCount(own, 3));
    page.put(geneCount(other, 3), kOtherColumn);
    page.endRow();
}

void writeSideLosses(ReportColumn& page, std::string heading, const Json& side) {
    page.line(std::move(heading));
    for (const Json& stack : side["loseArmy"].items()) {
        // Stacks without losses are left out, so a side that lost nothing shows only its heading.
        if (const int count = stack[2].asInt(); count > 0) {
            page.line(withColon(monsterName(stack), count), font(16).colored(color::kRed));
        }
    }
    page.space(5);
}

void writeLosses(ReportColumn& page, const Json& report, const Encounter& encounter) {
    page.section(tr("L_bdss"));
    writeSideLosses(page, captioned("L_jgf", encounter.attacker), report["attack"]);
    writeSideLosses(page, captioned("L_fsf", encounter.defender), report["defend"]);
    page.line(tr("L_bdssts"), font(18).colored(color::kSteel));
}

std::string_view noticeKey(ReturnNoticeType type) {
    // There is no default case, so the compiler can point out an enumerator added without a text.
    // A number from the server that matches none falls through to the empty key, on which
    // `writeReturnNotice` writes nothing.
    switch (type) {
        case ReturnNoticeType::BaseMoved: return "L_wjbzl";
        case ReturnNoticeType::BaseProtected: return "L_wjcybh";
        case ReturnNoticeType::PointTaken: return "L_mdybd";
        case ReturnNoticeType::HostLeftAlliance: return "U_mbtclm";
        case ReturnNoticeType::GarrisonFull: return "U_mbzfmax";
        case ReturnNoticeType::TargetIsAlly: return "U_gdtylm";
        case ReturnNoticeType::GarrisonEnded: return "U_zjfh";
    }
    return "";
}

// Scouting

std::string scoutedPlace(const Json& report) {
    // `place` holds a resource code for a scouted point but a ready name for a scouted base, so
    // each needs its own branch. A point also names its level; other kinds of report give an empty
    // text.
    if (contentTypeOf(report) == ReportContentType::ScoutedPoint) {
        return fmt::format("{} {}",
                           tr("L_mcdj", {{"name", pointName(report["place"])}, {"level", report["level"].asInt()}}),
                           coordinates(report));
    }
    if (contentTypeOf(report) != ReportContentType::ScoutedBase) return "";
    return fmt::format("{} {}", report["place"].asString(), coordinates(report));
}

void writePointFindings(ReportColumn& page, const Json& report) {
    const std::string holder = report["defendName"].asString();
    const std::string holderLine = captioned("L_zswj", holder.empty() ? tr("L_wu") : holder);
    const std::string resource = GeneralMethod::getResName(static_cast<ResourceType>(report["place"].asInt()));
    page.line(holderLine);
    page.section(tr("L_ziyxinx"));
    page.line(fmt::format("{} {}", tr("L_zszytis", {{"name", resource}}), report["createPerHour"].asInt()));
    if (holder.empty()) return;
    // The holder's line without its colon, in either form.
    const std::string holderName = GeneralMethod::CSreplace(GeneralMethod::CSreplace(holderLine, ":", ""), "：", "");
    page.line(tr("L_ysjzy", {{"name", holderName}, {"rename", resource}, {"num", report["haveGet"].asInt()}}));
}

void showResources(ReportColumn& page, std::string_view picture, std::string text) {
    page.put(ui::row(8, ui::picture(picture), ui::label(std::move(text), font(18).fitted(0.7f * page.width()))));
    page.endRow(3);
}

void writeBaseFindings(ReportColumn& page, const Json& report) {
    // The keys run in step with `kResourceKinds`, so a change to one order needs the same change
    // in the other. Too many keys fail to compile, but too few would leave an empty key at the
    // end.
    constexpr std::array<std::string_view, kResourceKinds.size()> kKeys{"L_gtqd", "L_syqd", "L_sjqd", "L_bdtqd",
                                                                        "L_gryqd"};
    page.line(captioned("L_zswj", tr(report.has("garrision") ? "U_have" : "L_wu")));
    page.section(tr("L_ziyxinx"));
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const std::int64_t amount = report["couldRob"][kResourceKinds[i].amountKey].asInt64();
        showResources(page, resourceIconName(kResourceKinds[i].type),
                      tr(kKeys[i], {{"num", GeneralMethod::changeFloatToString(amount)}}));
    }
}

NodePtr getArmyData(const Json& stack) {
    auto slot = ui::picture("armyInfoBg.png");
    const int type = stack[0].asInt();
    const int level = stack[1].asInt();
    // A missing row reads as zeros and so shows the unknown picture, just like a row whose type or
    // level is below 1.
    if (type < 1 || level < 1) {
        slot->add(ui::picture("armyUnknown.png"), centered());
        return slot;
    }
    const float side = slot->height() - 10;
    slot->add(ui::picture(MonsterCreateData::getMonsterPicName(type, level), {side, side}), at(0.22f, 0.5f));
    slot->add(ui::label(monsterName(stack), font(16).fitted(0.52f * slot->width())), at(0.94f, 0.7f, Anchor::Right));
    slot->add(ui::label(std::to_string(stack[2].asInt()), font(20).colored(color::kYellow)),
              at(0.94f, 0.3f, Anchor::Right));
    return slot;
}

/// The back rank stands on the left and the front rank on the right, as in a fight.
void writeArmy(ReportColumn& page, const Json& army) {
    constexpr int kRank = 3;
    page.section(tr("L_blxx"));
    // `army` lists the front rank in 0 to 2 and the back rank in 3 to 5. The first row therefore
    // pairs 3 with 0, the next 4 with 1 and the last 5 with 2.
    for (int slot = 0; slot < kRank; ++slot) {
        page.put(getArmyData(army[kRank + slot]));
        page.put(getArmyData(army[slot]), 0.6f);
        page.endRow(14);
    }
}

}  // namespace

// The cast does not check the number, so an unknown one simply matches none of the kinds that
// callers compare with or switch on.
ReportContentType contentTypeOf(const Json& report) {
    return static_cast<ReportContentType>(report["reportType"].asInt());
}

Encounter encounterOf(const Json& report, std::string reader, std::optional<Side> side) {
    // For a wild point this is a numeric code rather than a name, hence the translation through
    // `pointName` below.
    const Json& defender = report["defend"]["name"];
    return {
        .attacker = report["attack"]["name"].asString(),
        .defender = contentTypeOf(report) == ReportContentType::WildPoint ? pointName(defender) : defender.asString(),
        .winner = report["win"].asString(),
        .reader = std::move(reader),
        .side = side};
}

void writeBattleReport(ReportColumn& page, const Json& report, const Encounter& encounter, ReportType type,
                       bool shared) {
    const bool wild = contentTypeOf(report) == ReportContentType::WildPoint;
    const std::string place = wild ? pointName(report["place"]) : report["place"].asString();
    // One outcome feeds the result text, its colour and the sign of the resources, so the three
    // cannot disagree.
    const ReportOutcome outcome = battleOutcome(encounter);
    // Medals are those of the reader's own side, with the attacker's as the fallback for a reader
    // on neither.
    const int medals = report[encounter.readerDefended() ? "defend" : "attack"]["medals"].asInt();

    page.section(tr("L_zdxx"));
    page.line(battleHeadline(report, encounter, type), kHeadline);
    page.line(captioned("L_zddz", shared ? place : place + " " + coordinates(report)));
    page.line(captioned(encounter.readerAttacked() ? "L_wjcfd" : "L_djcfd", terrainName(report["attack"]["terrain"])));
    page.line(
        captioned(encounter.readerDefended() ? "L_wffyzd" : "L_djfyzd", terrainName(report["defend"]["terrain"])));
    writeResult(page, report, outcome.textKey, outcome.favourable);
    page.line(captioned("L_jungong", medals), font(16));
    writeSpoils(page, report);
    writeResources(page, report, outcome.sign);
    if (!wild) writeGenes(page, report, encounter);
    writeLosses(page, report, encounter);
}

void writeReturnNotice(ReportColumn& page, const Json& report) {
    const auto type = static_cast<ReturnNoticeType>(report["backType"].asInt());
    // An unknown type leaves the page without a line, so this comes before the first `space`.
    if (noticeKey(type).empty()) return;
    // Only for `PointTaken` is the name worked out from a code; the others bring it as text.
    const std::string name =
        type == ReturnNoticeType::PointTaken ? pointName(report["code"]) : report["name"].asString();
    page.space(30);
    page.line(tr(noticeKey(type), {{"name", name},
                                   {"uName", report["uName"].asString()},
                                   {"level", report["level"].asInt()},
                                   {"numx", report["positionX"].asInt()},
                                   {"numy", report["positionY"].asInt()}}),
              font(20).aligned(Align::Center));
}

void writeArenaReport(ReportColumn& page, const Json& report, const Encounter& encounter) {
    const char* headlineKey = encounter.readerAttacked()   ? "L_wmzjsyx"
                              : encounter.readerDefended() ? "L_wmbtz"
                                                           : "L_pvpbgbt";
    page.section(tr("L_zdxx"));
    page.line(tr(headlineKey, {{"name", encounter.readerAttacked() ? encounter.defender : encounter.attacker},
                               {"atk_name", encounter.attacker},
                               {"def_name", encounter.defender},
                               {"level", report["defend"]["level"].asInt()}}),
              kHeadline);
    // Whatever is not a win by the reader is shown as a defeat, in text and colour.
    writeResult(page, report, encounter.readerWon() ? "L_wmhdsl" : "L_wmhdsb", encounter.readerWon());
    writeGenes(page, report, encounter);
    writeLosses(page, report, encounter);
}

void writeScoutReport(ReportColumn& page, const Json& report) {
    page.section(tr("L_mbxx"));
    page.line(captioned("L_czdd", scoutedPlace(report)), kHeadline);
    page.line(captioned("L_zcdx", terrainName(report["terrain"])));
    page.line(captioned("L_zcsj", report["time"].asString()));
    // Only the findings differ by target; the army is written for every kind. An unknown kind
    // still gets the resource heading, with nothing under it.
    switch (contentTypeOf(report)) {
        case ReportContentType::ScoutedPoint: writePointFindings(page, report); break;
        case ReportContentType::ScoutedBase: writeBaseFindings(page, report); break;
        default: page.section(tr("L_ziyxinx"));
    }
    writeArmy(page, report["army"]);
}

}  // namespace game
