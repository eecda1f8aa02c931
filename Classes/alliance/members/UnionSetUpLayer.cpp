/*
 * Shows one member's card, from top to bottom: facts, signature, contact buttons and alliance
 * operations. The constructor builds them in that order, because each section is placed below the
 * one before. The operations offered depend on whether the card is the player's own, and otherwise
 * on the two duties. They run from a button through a local check or a question to a request; a
 * reply that is ok brings a toast and closes the card, any other leaves it open.
 */
#include "alliance/members/UnionSetUpLayer.h"

#include "alliance/Outcome.h"
#include "alliance/UnionData.h"
#include "alliance/UnionTexts.h"
#include "alliance/members/Leaving.h"
#include "alliance/rules/UnionMembership.h"
#include "engine/core/Utf8.h"
#include "shell/GameConfigData.h"
#include "shell/PlatformOperation.h"
#include "shell/kit/Kit.h"
#include "social/Screens.h"

namespace game {
namespace {

constexpr float kContentWidth = 790;
constexpr Size kFactCell{kContentWidth / 2, 34};
constexpr float kButtonHeight = 54;

constexpr Outcome kRefusals[] = {{-2, "L_lmyjs"}, {2, "L_dflklm"}, {3, "L_flxsx"}};
// Code 3 has another message here than in kRefusals, so impeachment needs a reply handler of its
// own.
constexpr Outcome kImpeachmentRefusals[] = {{-2, "L_lmyjs"}, {2, "L_dflklm"}, {3, "L_dlqtl"}};

/// An operation on another member that is confirmed first.
struct Order {
    UnionOperateType type;
    std::string_view captionKey;
    std::string_view questionKey;
};

constexpr Order kTransfer{UnionOperateType::Transfer, "L_lxzr", "L_lszrts"};
constexpr Order kExpel{UnionOperateType::Expel, "L_utclm", "L_tclmts"};
constexpr Order kPromote{UnionOperateType::Promote, "L_tb", "L_tsts"};
constexpr Order kDismiss{UnionOperateType::Dismiss, "L_ct", "L_ctts"};

UnionDuty ownDuty() {
    return UnionData::getInstance().getHeroUnionData().duty;
}

std::unique_ptr<ui::Button> createItem(std::string_view captionKey, std::function<void()> onClick) {
    auto item = ui::button("secLVbotBn1.png", tr(captionKey), std::move(onClick), font(22).outlined());
    item->setSize({185, kButtonHeight});
    return item;
}

}  // namespace

UnionSetUpLayer::UnionSetUpLayer(UnionPlayerStruct member)
    : FramedScreen({.title = tr("L_cysz")}),
      member_(std::move(member)),
      facts_(panel().add(ui::group({kContentWidth, 3 * kFactCell.height}),
                         inside(Anchor::Top, {0, ui::Panel::kHeaderHeight + 10}))) {
    showFacts();
    ui::Stack& contact = addSection("L_Ulx", addSignature());
    initContactItems(contact);
    // addSection() returns the row of buttons, so its parent is the section that the next one goes
    // below.
    ui::Stack& operations = addSection("L_lmcz", *contact.parent());
    isThePlayer(member_) ? initOwnOperateItem(operations) : initUnionOperateItem(operations);

    listen({DispatchMsgType::UnionOperateSucceeded}, [this] {
        // takeSeat_ is set only on the player's own card while they are no officer, so other cards
        // ignore the event.
        if (!takeSeat_) return;
        // Read again because member_ is the card's own copy, handed over when it opened.
        member_ = UnionData::getInstance().getHeroUnionData();
        showFacts();
        takeSeat_->setVisible(false);
    });
}

void UnionSetUpLayer::showFacts() {
    const std::pair<std::string_view, std::string> facts[] = {
        {"L_mcu", utf8::withoutFormatCharacters(member_.name)},
        {"L_udj", std::to_string(member_.level)},
        {"L_uzl", GeneralMethod::changeFloatToString(member_.power)},
        {"L_ugx", GeneralMethod::changeFloatToString(member_.contribution)},
        {"L_uzw", getDutyName(member_.duty)},
        {"L_udl", getLoginInTimeString(member_.offlineMinutes)},
    };
    facts_.removeChildren();
    for (int i = 0; const auto& [captionKey, value] : facts) {
        // Fact 3 stands in column 3 % 2 = 1 and row 3 / 2 = 1, so its left middle is 395 across
        // and 1.5 * 34 = 51 down.
        facts_.add(captioned(captionKey, value, kFactCell.width - 20),
                   at(0, 1, Anchor::Left).offset(i % 2 * kFactCell.width, -(i / 2 + 0.5f) * kFactCell.height));
        ++i;
    }
}

Node& UnionSetUpLayer::addSignature() {
    auto& section = panel().add(ui::group({kContentWidth, 120}), below(facts_, 5));
    section.add(captioned("L_uqm", "", kContentWidth), inside(Anchor::TopLeft));
    const Placement placement = inside(Anchor::BottomLeft).named("signature");
    if (!isThePlayer(member_)) {
        section.add(textPlate({kContentWidth, 90}, member_.signature), placement);
        return section;
    }
    // Added first, because its left edge sets the width of the text area: 790 - 185 = 605, less 14
    // makes 591. At 0.375 of 120 it is centred on the area, which is 90 high.
    auto& save =
        section.add(createItem("L_bcsz", [this] { saveSignItemItemCallback(); }), at(1, 0.375f, Anchor::Right));
    signature_ =
        &section.add(std::make_unique<TextArea>(Size{save.box().left() - 14, 90}, member_.signature), placement);
    return section;
}

ui::Stack& UnionSetUpLayer::addSection(std::string_view headingKey, const Node& above) {
    auto& section = panel().add(ui::group({kContentWidth, 98}), below(above, 12));
    section.add(ui::line("fengexian.png", kContentWidth), inside(Anchor::Top));
    section.add(ui::label(tr(headingKey), font(20).colored(color::kCyan)), inside(Anchor::TopLeft, {0, 12}));
    return section.add(ui::row(16), inside(Anchor::BottomLeft));
}

void UnionSetUpLayer::initContactItems(ui::Stack& buttons) {
    const auto writeMsgItemCallback = [this] { openMailComposer(member_.name); };
    const auto whisperItemCallback = [this] { openPrivateChat(member_.name); };
    buttons.push(createItem("L_xyj", writeMsgItemCallback)).setEnabled(!isThePlayer(member_));
    buttons.push(createItem("L_siliao", whisperItemCallback)).setEnabled(!isThePlayer(member_));
}

void UnionSetUpLayer::initOwnOperateItem(ui::Stack& buttons) {
    buttons.push(createItem("L_lklm", [this] { quit(); }));
    if (!isOfficer(ownDuty())) takeSeat_ = &buttons.push(createItem("L_ujs", [this] { takeDeputySeat(); }));
}

void UnionSetUpLayer::initUnionOperateItem(ui::Stack& buttons) {
    const auto allows = [this](const Order& order) { return mayOperate(order.type, ownDuty(), member_.duty); };
    // An order that isn't allowed still gets its button, disabled. The order is copied into the
    // callbacks, which outlive this method.
    const auto offer = [&](const Order& order) {
        const auto ask = [this, order] {
            confirm(tr(order.questionKey, {{"name", member_.name}}),
                    [this, order] { operate(order.type, member_.id); });
        };
        buttons.push(createItem(order.captionKey, ask)).setEnabled(allows(order));
    };
    offer(kTransfer);
    offer(kExpel);
    // Unlike the orders, impeachment is left out altogether unless the member's duty compares
    // higher than the player's.
    if (ownDuty() < member_.duty) buttons.push(createItem("L_th", [this] { impeach(); }));
    // Promotion and dismissal share one place: dismissal shows where it is allowed, otherwise
    // promotion, which may itself be disabled.
    offer(allows(kDismiss) ? kDismiss : kPromote);
}

void UnionSetUpLayer::quit() {
    // A leader skips this check and goes on to questionBeforeLeaving(), which turns them away
    // while other members remain.
    if (ownDuty() != UnionDuty::Leader && !checkNoGarrisons()) return;
    if (const auto question = questionBeforeLeaving())
        confirm(*question, [this] { operate(UnionOperateType::Quit, 0); });
}

void UnionSetUpLayer::takeDeputySeat() {
    // A contribution equal to the threshold is enough, while a deputy count equal to the maximum
    // means that no seat is free.
    if (member_.contribution < kDeputySeatContribution) return toast(tr("L_gxbz100"));
    if (UnionData::getInstance().getDeputyLeaderNum() >= kMaxDeputyLeaders) return toast(tr("L_flxsx"));
    operate(UnionOperateType::TakeDeputySeat, 0);
}

void UnionSetUpLayer::impeach() {
    // Without an officer's duty the player can't impeach the leader. Beyond that, the member must
    // have been away for more than kImpeachAfterDays: if that were 7, 7 days would be refused and
    // 8 sent.
    if (member_.duty == UnionDuty::Leader && !isOfficer(ownDuty())) {
        alert(tr("L_lxth"));
    } else if (UnionData::getInstance().getLoginOutDays(member_.id) <= kImpeachAfterDays) {
        alert(tr("L_wdlbz"));
    } else {
        request(SocketRequestType::ProcessUnionOperate, {{"type", UnionOperateType::Impeach}, {"target", member_.id}},
                &UnionSetUpLayer::impeachSocketRequested);
    }
}

void UnionSetUpLayer::operate(UnionOperateType type, int target) {
    request(SocketRequestType::ProcessUnionOperate, {{"type", type}, {"target", target}},
            &UnionSetUpLayer::operateSocketRequested);
}

void UnionSetUpLayer::saveSignItemItemCallback() {
    const std::string& text = signature_->text();
    const bool tooLong = PlatformOperation::getStringLength(text) > kMaxUnionTextLength;
    // The word check runs only on a text of allowed length, and tooLong then picks the message.
    // Either failure returns before the request and leaves the text as typed.
    if (tooLong || GameConfigData::getInstance().checkStringHaveBlackWord(text, false)) {
        present(AlertBox::create(tr("L_cw"), tr(tooLong ? "L_qmcd" : "L_qmfa")), z::kAlert);
        return;
    }
    // Shares the operations' reply handler, so a saved signature closes the card too.
    request(SocketRequestType::EditSignature, {{"signature", text}}, &UnionSetUpLayer::operateSocketRequested);
}

void UnionSetUpLayer::operateSocketRequested(const Reply& reply) {
    alertOutcome(reply, kRefusals);
    if (!reply.ok()) return;
    toast(tr("L_uczcg"));
    close();
}

void UnionSetUpLayer::impeachSocketRequested(const Reply& reply) {
    alertOutcome(reply, kImpeachmentRefusals);
    if (!reply.ok()) return;
    toast(tr("L_tscg"));
    close();
}

}  // namespace game
