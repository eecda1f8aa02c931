/*
 * Shows one report in a popup, whether the player's own or shared in chat, and runs the actions
 * its buttons offer. The constructor parses the content once, works out the encounter and builds
 * the title, then the buttons, then the page. The last two depend on that order: `addButtons`
 * starts replay, attack and reply disabled, and the page's writers enable those that the report's
 * content allows. `offerAttack` also stores the tile that `goAttakBtn` later marches on.
 */
#include "social/reports/ShowReportContentLayer.h"

#include "alliance/UnionData.h"
#include "base/Hero.h"
#include "battle/Screens.h"
#include "net/SocketChat.h"
#include "shell/kit/Kit.h"
#include "social/Screens.h"
#include "social/mail/EMailLayer.h"
#include "social/mail/MailData.h"
#include "social/mail/MailTexts.h"
#include "social/mail/WriteMessageLayer.h"
#include "social/reports/ReportBodies.h"
#include "social/reports/ReportColumn.h"
#include "social/reports/addSendReportBoxLayer.h"
#include "social/rules/Chat.h"
#include "world/Screens.h"

namespace game {
namespace {

/// The places of the buttons, as shares of the panel's width. Those that a report shows close up to the left.
constexpr std::array kButtonPlaces{0.333f, 0.45f, 0.567f, 0.684f, 0.8f};

bool hasBattleRecord(const Json& report) {
    return !report["process"]["battleRecord"].isNull();
}

Vec2 tileOf(const Json& x, const Json& y) {
    return Vec2(x.asInt(), y.asInt());
}

/// A report of the player's own tells by its type which side the player was on, whatever the player is called now.
/// One shared in chat reads as it did to the player who shared it, by name.
std::optional<Side> readerSide(const EMailData& record, ReportViewKind kind, const Json& report) {
    // `type` is one number read as two enums, so the choice must follow the kind. Scout and shared
    // views get no side here.
    if (kind == ReportViewKind::Arena) return ownSide(static_cast<PvpReportType>(record.type));
    if (kind != ReportViewKind::Battle) return std::nullopt;
    return ownSide(static_cast<ReportType>(record.type), contentTypeOf(report), report.has("garrision"));
}

}  // namespace

void openReport(const EMailData& record, ReportViewKind kind) {
    auto& viewer = present<ShowReportContentLayer>(z::kAlert, record, kind);
    if (kind == ReportViewKind::SharedBattle) {
        viewer.panel().run(GeneralMethod::starBgAnimate(viewer.panel()));
    } else if (kind != ReportViewKind::Arena) {
        viewer.slideUp();
    }
}

void replayReport(const Json& report) {
    if (!hasBattleRecord(report)) return;
    const Encounter encounter = encounterOf(report, "");
    openBattleReplay(report["process"], {encounter.attacker, report["attack"]["level"].asInt()},
                     {encounter.defender, report["defend"]["level"].asInt()});
}

// The header must declare `record_` before `report_`, and both before `encounter_`, as members are
// built in the order of declaration and the later ones read the earlier. Content that does not
// parse becomes a null Json, for which `addPage` leaves the page blank.
ShowReportContentLayer::ShowReportContentLayer(EMailData record, ReportViewKind kind)
    : MailPopup("secLVchaArmyBgN.png"),
      record_(std::move(record)),
      viewKind_(kind),
      report_(Json::parse(record_.content).value_or(Json())),
      encounter_(encounterOf(
          report_, kind == ReportViewKind::SharedBattle ? record_.sender : Hero::getInstance().getHeroNickName(),
          readerSide(record_, kind, report_))) {
    setName("reportViewer");
    addTitle();
    addButtons();
    addPage();
    // Comes after `addPage`, which may have enabled some of these. A report from chat keeps only
    // its replay.
    if (fromChat()) {
        for (ui::Button* button : {attackButton_, replyButton_, deleteButton_, shareButton_}) button->setEnabled(false);
    }
}

bool ShowReportContentLayer::fromChat() const {
    return viewKind_ == ReportViewKind::SharedBattle || viewKind_ == ReportViewKind::SharedArena;
}

bool ShowReportContentLayer::isPvp() const {
    return viewKind_ == ReportViewKind::Arena || viewKind_ == ReportViewKind::SharedArena;
}

bool ShowReportContentLayer::isScout() const {
    return viewKind_ == ReportViewKind::Scout || viewKind_ == ReportViewKind::FreshScout;
}

void ShowReportContentLayer::addTitle() {
    const float room = 0.25f * panel().width();
    if (isScout()) {
        panel().add(ui::label(tr("L_zhengcbg"), font(24).colored(color::kYellow).fitted(room)),
                    at(0.04f, 0.915f, Anchor::Left));
        return;
    }
    panel().add(ui::label(senderLine(kSystemSender), titleFont(21).fitted(room)), at(0.04f, 0.93f, Anchor::Left));
    panel().add(ui::label(record_.time, font(14).colored(color::kSteel).fitted(room)), at(0.04f, 0.88f, Anchor::Left));
}

void ShowReportContentLayer::addButtons() {
    // Moves on only for a shown button, so a hidden one leaves no gap. An arena report has replay
    // at 0.333, hides attack and reply, and puts delete at 0.45 and share at 0.567. Hidden buttons
    // are still made, so the pointers are valid for the code that enables or disables them. Five
    // shown buttons use up the places, and a sixth would make `at` throw.
    std::size_t place = 0;
    const auto add = [&](std::string picture, std::string name, bool shown, std::function<void()> onClick) {
        auto& button = panel().add(ui::button(std::move(picture), std::move(onClick)),
                                   at(kButtonPlaces.at(place), 0.915f).scaled(0.9f).named(std::move(name)));
        button.setVisible(shown);
        if (shown) ++place;
        return &button;
    };
    replayButton_ = add("reBkIconBn.png", "replay", !isScout(), [this] { plyaerBtn(); });
    attackButton_ = add("secLVrankAtkBn.png", "attack", !isPvp(), [this] { goAttakBtn(); });
    replyButton_ = add("mailIconBn.png", "reply", !isPvp() && !isScout(), [this] { replBtn(); });
    deleteButton_ = add("secLVdel.png", "delete", viewKind_ != ReportViewKind::FreshScout, [this] { deleteBtn(); });
    shareButton_ = add("shareIconBn.png", "share", !isScout(), [this] { sendAtkChatBtn(); });
    for (ui::Button* button : {replayButton_, attackButton_, replyButton_}) button->setEnabled(false);
}

void ShowReportContentLayer::addPage() {
    auto& view = panel().add(ui::list({kBodyWidth * panel().width(), 0.8f * panel().height()}),
                             at(0.5f, 0.04f, Anchor::Bottom).named("page"));
    // Replay, attack and reply stay disabled for such a report.
    if (!report_.isObject()) return;
    auto& page = view.append(std::make_unique<ReportColumn>(view.width()));
    if (isScout()) {
        showCheckReportContent(page);
    } else if (isPvp()) {
        showPVPReportContent(page);
    } else {
        showReportContent(page);
    }
    // Laid out after writing, because the page has grown from zero height. Touch is turned off
    // when the whole page fits.
    view.layOut();
    view.scrollToTop();
    view.setTouchEnabled(page.height() > view.height());
}

void ShowReportContentLayer::showReportContent(ReportColumn& page) {
    // Return notices come in under the battle view but hold no fight, so no button is enabled for
    // them and sharing is turned off.
    if (contentTypeOf(report_) == ReportContentType::ReturnNotice) {
        shareButton_->setEnabled(false);
        return writeReturnNotice(page, report_);
    }
    const auto type = static_cast<ReportType>(record_.type);
    writeBattleReport(page, report_, encounter_, type, fromChat());
    replayButton_->setEnabled(hasBattleRecord(report_));
    // Only a fight over a base can be answered by mail, and of those only an attack on the player
    // offers a march back, to the attacker's tile.
    if (contentTypeOf(report_) != ReportContentType::Base || fromChat()) return;
    replyButton_->setEnabled(true);
    if (type == ReportType::WasAttacked) offerAttack(tileOf(report_["attack"]["x"], report_["attack"]["y"]));
}

void ShowReportContentLayer::showPVPReportContent(ReportColumn& page) {
    writeArenaReport(page, report_, encounter_);
    replayButton_->setEnabled(hasBattleRecord(report_));
    shareButton_->setEnabled(hasBattleRecord(report_));
}

void ShowReportContentLayer::showCheckReportContent(ReportColumn& page) {
    writeScoutReport(page, report_);
    offerAttack(tileOf(report_["placeX"], report_["placeY"]));
}

void ShowReportContentLayer::offerAttack(Vec2 tile) {
    constexpr float kFadeSeconds = 0.5f;
    // `goAttakBtn` has no other source for the tile, so the attack button must be enabled only
    // here.
    targetTile_ = tile;
    attackButton_->setEnabled(true);
    attackButton_->add(ui::picture("secLVrankAtkBn2.png"), centered())
        .run(act::forever({act::fadeOut(kFadeSeconds), act::fadeIn(kFadeSeconds)}));
}

void ShowReportContentLayer::plyaerBtn() {
    replayReport(report_);
    close();
}

void ShowReportContentLayer::goAttakBtn() {
    // The hub only tells a base, whose attacker forfeits any shield, from everything else.
    const bool atBase = static_cast<ReportType>(record_.type) == ReportType::WasAttacked ||
                        contentTypeOf(report_) == ReportContentType::ScoutedBase;
    openMarchHub(targetTile_, atBase ? TerrainType::City : TerrainType::Swamp, false, z::kAlert);
    close();
}

void ShowReportContentLayer::replBtn() {
    // Goes to the other side of the fight: the defender if the reader attacked, otherwise the
    // attacker.
    present<WriteMessageLayer>(z::kAlert, encounter_.readerAttacked() ? encounter_.defender : encounter_.attacker, "");
    close();
}

void ShowReportContentLayer::deleteBtn() {
    // Arena records have a request of their own; battle and scout reports are deleted as mails.
    request(isPvp() ? SocketRequestType::DeleteChallengeRecord : SocketRequestType::DeleteEmail, {{"id", record_.id}},
            &ShowReportContentLayer::receiveMessages);
}

void ShowReportContentLayer::receiveMessages(const Reply& reply) {
    if (!accepted(reply, Success::NotPositive)) return;
    // The stored data is changed only once the server agrees. Arena records lie in a separate
    // list, whose log has to be refreshed here.
    if (isPvp()) {
        MailData::getInstance().deletePVPMailData(record_.id);
        refreshArenaLog();
    } else {
        EMailLayer::deleteMailData(MailTab::Reports, record_.id);
    }
    close();
}

void ShowReportContentLayer::sendAtkChatBtn() {
    // A player in an alliance gets a second popup first; others send straight to the world chat.
    if (UnionData::getInstance().hasUnion()) {
        present<addSendReportBoxLayer>(z::kAlert);
    } else {
        sendReportWorld(true);
    }
}

std::string ShowReportContentLayer::shareTitle() const {
    if (isPvp()) {
        const std::string title = arenaShareTitle(encounter_, static_cast<PvpReportType>(record_.type));
        return title.empty() ? tr("L_bgts_1") : title;
    }
    const ReportContentType content = contentTypeOf(report_);
    // For wild points the target comes from the mail record, for the rest from the report itself.
    const int targetCode = content == ReportContentType::WildPoint ? record_.targetId : report_["targetCode"].asInt();
    return battleShareTitle(encounter_, static_cast<ReportType>(record_.type), content, targetCode);
}

void ShowReportContentLayer::sendReportWorld(bool toWorld) const {
    const ChatType inWorld = isPvp() ? ChatType::WorldPvpReport : ChatType::WorldBattleReport;
    const ChatType inAlliance = isPvp() ? ChatType::AlliancePvpReport : ChatType::AllianceBattleReport;
    // Chat gets only the sender's number, the title and the report's id, not its content.
    const Json report{{"heroId", Hero::getInstance().getHeroNumber()}, {"title", shareTitle()}, {"id", record_.id}};
    // Shown at once, since no callback is passed below to wait for the server.
    toast(tr("E_tips_5"));
    SocketChat::getInstance().sendInfoToServer(SocketRequestType::Chat,
                                               {{"chatType", toWorld ? inWorld : inAlliance}, {"chatData", report}});
}

}  // namespace game
