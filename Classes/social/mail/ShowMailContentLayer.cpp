/*
 * Shows one mail in a popup and carries out what its buttons ask. The constructor lays the whole
 * popup out once from its own copy of the mail, and after that only the claim button changes. A
 * claim answers to a callback that can finish without the popup, while a deletion answers to a
 * member of it, which drops the mail from the stored list and closes.
 */
#include "social/mail/ShowMailContentLayer.h"

#include <algorithm>
#include <vector>

#include "base/Hero.h"
#include "net/SocketChat.h"
#include "shell/kit/Kit.h"
#include "shell/rules/AwardKey.h"
#include "social/mail/EMailLayer.h"
#include "social/mail/MailData.h"
#include "social/mail/MailTexts.h"
#include "social/mail/WriteMessageLayer.h"

namespace game {
namespace {

constexpr TextStyle kCaption = font(30).outlined(2);

/// The award in the order of the reader's icons, which go by key, so that the toast lists it as they show it.
Json inIconOrder(const Json& award) {
    if (!award.isObject()) return award;
    std::vector<Json::Member> members(award.members().begin(), award.members().end());
    std::ranges::stable_sort(members, {}, &Json::Member::key);
    Json ordered = Json::object();
    for (Json::Member& member : members) ordered.set(member.key, std::move(member.value));
    return ordered;
}

/// True when the award is the player's, whether by this claim or an earlier one.
bool receiveAwardBack(const EMailData& mail, const Reply& reply) {
    // This refusal is tested first because it still means the player has the award: a notice is
    // shown, nothing is added a second time, and the mail gets marked below as after a fresh
    // claim.
    if (reply.code() == kMailAwardTaken) {
        alert(tr("L_yijlqu"));
    } else if (accepted(reply)) {
        Hero::getInstance().addAward(inIconOrder(reply["award"]), tr("L_gxndd"), true);
    } else {
        // Any other refusal leaves the stored mail unclaimed, and `claim` then leaves its button
        // alone.
        return false;
    }
    MailData::getInstance().setEmailAwardInfo(mail.id, mail.award, 1);
    return true;
}

}  // namespace

ShowMailContentLayer::ShowMailContentLayer(EMailData mail, MailReaderKind kind) : mail_(std::move(mail)), kind_(kind) {
    setName("mailReader");
    addHeader();
    showEmailContent();
    showAwardUI();
    addButtons();
}

void ShowMailContentLayer::addHeader() {
    const float width = panel().width();
    const std::string from = kind_ == MailReaderKind::Sent ? receiverLine(mail_.sender) : senderLine(mail_.sender);
    panel().add(ui::label(mail_.title, titleFont(21).fitted(0.82f * width, 30)), at(0.04f, 0.93f, Anchor::Left));
    panel().add(ui::label(from, font(16).fitted(0.55f * width, 24)), at(0.04f, 0.865f, Anchor::Left));
    panel().add(ui::label(mail_.time, font(14).colored(color::kSteel).fitted(0.25f * width)),
                at(0.86f, 0.865f, Anchor::Right));
}

void ShowMailContentLayer::showEmailContent() {
    constexpr Size kMargins{36, 28};
    // The paper hangs from 0.82 of the height, so it ends at 0.82 - 0.4 = 0.42 with an award,
    // above the icons at 0.3, and at 0.2 without one, above the buttons at 0.11.
    const Size size{kBodyWidth * panel().width(), (hasAward() ? 0.4f : 0.62f) * panel().height()};
    auto& paper = panel().add(ui::frame("mailPaper.png", size), at(0.5f, 0.82f, Anchor::Top));
    paper.add(ui::scrollingText({size.width - kMargins.width, size.height - kMargins.height}, mail_.content,
                                font(18).colored(color::kBlack)),
              centered());
}

void ShowMailContentLayer::showAwardUI() {
    auto icons = ui::row(0.2f * GeneralMethod::getSizeFromImage("Goods_1_1.png").width);
    for (const auto& [key, amount] : awardStringToMap(mail_.award)) {
        icons->push(GeneralMethod::getAwardWithIconNumber(key, amount));
    }
    icons->shrinkToFit({kBodyWidth * panel().width(), panel().height()});
    panel().add(std::move(icons), at(0.5f, 0.3f).named("awards"));
}

void ShowMailContentLayer::addButtons() {
    const Placement middle = at(0.5f, 0.11f);
    // Two buttons stand one width either side of the middle, which leaves a gap of one button
    // between them; a lone delete button takes the middle.
    const float step = GeneralMethod::getSizeFromImage("secLVsBn01.png").width;
    const bool answerable = kind_ == MailReaderKind::Received && mail_.sender != kSystemSender;
    if (hasAward()) {
        claim_ = &panel().add(
            std::make_unique<ui::ClaimButton>([this] { claim(); }, ui::Button::Faces{.normal = "secLVsBn01.png"}),
            middle.offset(-step, 0).named("claim"));
        claim_->setCaption(tr("L_lq"), kCaption);
        updateButtonUI();
    } else if (answerable) {
        const auto answer = [this] { replBtn(); };
        panel().add(ui::button("secLVsBn01.png", tr("L_huifu"), answer, kCaption),
                    middle.offset(-step, 0).named("reply"));
    }
    const auto discard = [this] { deleteBtn(); };
    panel().add(ui::button("secLVsBn02.png", tr("L_shanc"), discard, kCaption),
                middle.offset(hasAward() || answerable ? step : 0, 0).named("delete"));
}

void ShowMailContentLayer::updateButtonUI() {
    // Needs `claim_`, which only a mail with an award has. Both callers keep to this: `addButtons`
    // has just set it, and the claim reply can only follow a press of that button.
    claim_->setState(mail_.getAward != 0 ? ui::ClaimState::Received : ui::ClaimState::Receivable);
}

void ShowMailContentLayer::replBtn() {
    present<WriteMessageLayer>(z::kAlert, mail_.sender, replySubject(mail_.title));
    close();
}

void ShowMailContentLayer::claim() {
    // The award is the player's even if the reader has gone.
    const auto onReply = [mail = mail_, reader = Weak<ShowMailContentLayer>(*this)](const Reply& reply) {
        // `receiveAwardBack` must come before the check of `reader`, or an award whose popup was
        // closed meanwhile would not be added. The popup's own copy is marked afterwards, so that
        // `deleteBtn` no longer asks.
        if (!receiveAwardBack(mail, reply) || !reader) return;
        reader->mail_.getAward = 1;
        reader->updateButtonUI();
    };
    SocketChat::getInstance().sendInfoToServer(SocketRequestType::RecMailAward, {{"id", mail_.id}}, onReply);
}

void ShowMailContentLayer::deleteBtn() {
    const auto discard = [this] {
        request(SocketRequestType::DeleteEmail, {{"id", mail_.id}}, &ShowMailContentLayer::receiveMessages);
    };
    if (hasAward() && mail_.getAward == 0) {
        confirm(tr("L_scwlqyj"), discard);
    } else {
        discard();
    }
}

void ShowMailContentLayer::receiveMessages(const Reply& reply) {
    if (!accepted(reply, Success::NotPositive)) return;
    // Sent mails lie in the out box and received ones in the inbox, so the kind picks the list to
    // remove from.
    EMailLayer::deleteMailData(kind_ == MailReaderKind::Sent ? MailTab::OutBox : MailTab::Inbox, mail_.id);
    close();
}

}  // namespace game
