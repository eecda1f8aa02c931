/*
 * Fills a form from the alliance's current record and sends all of its values in one request when
 * the player saves. The constructor lays it out from top to bottom, each group starting at the
 * placement that addCaption() returns. addLimit() ties a check box to a number box, so that a
 * limit switched off reads 0, the value that stands for no limit. A reply that is ok posts
 * UnionSettingsSaved, on which UnionIntroPane redraws its notice and join rules, and closes the
 * form.
 */
#include "alliance/members/UnionEditorLayer.h"

#include "alliance/UnionData.h"
#include "alliance/rules/UnionMembership.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr float kLeft = 45;
constexpr float kCaptionWidth = 150;
constexpr float kFieldWidth = 630;
constexpr float kSecondColumn = 300;
constexpr Size kTextAreaSize{kFieldWidth, 108};

}  // namespace

UnionEditorLayer::UnionEditorLayer() : FramedScreen({.title = tr("L_bl")}) {
    const UnionStruct& own = UnionData::getInstance().getUnionBaseData();
    const float lineWidth = panel().width() - 2 * kLeft;

    const TextStyle style = font(18).fitted(240);
    const Placement joining = addCaption("L_lmsqfs", 0.8f);
    // A stored type other than kJoinFreely selects joining by application, so the form opens with
    // one of the two options chosen.
    joinType_.choose(own.joinType == kJoinFreely ? kJoinFreely : kJoinByApplication);
    panel().add(joinType_.option(kJoinFreely, tr("L_rhrsq"), style), joining);
    panel().add(joinType_.option(kJoinByApplication, tr("L_sqjr"), style), joining.offset(kSecondColumn, 0));

    const Placement limits = addCaption("L_jryq", 0.705f);
    levelLimit_ = &addLimit("L_udj", own.levelLimit, kMaxUnionLevelLimit, limits.named("levelCheck"));
    levelLimit_->setName("levelLimit");
    powerLimit_ =
        &addLimit("L_uzl", own.powerLimit, kMaxUnionPowerLimit, limits.offset(kSecondColumn, 0).named("powerCheck"));
    powerLimit_->setName("powerLimit");
    panel().add(ui::line("fengexian.png", lineWidth), at(0.5f, 0.64f));

    const auto addText = [this](std::string_view captionKey, const std::string& text, float shareY, std::string name,
                                int longest) {
        // The offset puts the area's top edge 20 above the caption's middle: 20 - 108 / 2 = -34
        // for its centre.
        return &panel().add(std::make_unique<TextArea>(kTextAreaSize, text, longest),
                            addCaption(captionKey, shareY).offset(0, 20 - kTextAreaSize.height / 2).named(name));
    };
    notice_ = addText("L_nbgg", own.notice, 0.58f, "notice", kLongestUnionNotice);
    oath_ = addText("L_lmxy", own.oath, 0.365f, "oath", kLongestUnionText);
    panel().add(ui::line("fengexian.png", lineWidth), at(0.5f, 0.18f));

    panel().add(ui::button("secLVbotBn1.png", tr("L_bc"), [this] { saveItemCallback(); }), at(0.5f, 0.1f)).setSilent();
}

Placement UnionEditorLayer::addCaption(std::string_view key, float shareY) {
    const Placement start = at(0, shareY, Anchor::Left).offset(kLeft, 0);
    panel().add(ui::label(tr(key), font(20).colored(color::kSteel).fitted(kCaptionWidth)), start);
    return start.offset(kCaptionWidth + 10, 0);
}

EditBox& UnionEditorLayer::addLimit(std::string_view captionKey, std::int64_t limit, int most,
                                    const Placement& placement) {
    constexpr float kCheckCaptionWidth = 84;
    const std::string greatest = std::to_string(most);
    // The box takes as many digits as the largest limit has: if that is 50, 2 digits and a width
    // of 60 + 24 = 84.
    const int digits = static_cast<int>(greatest.size());
    auto& box = panel().add(std::make_unique<EditBox>(
        Size{60.f + 12 * digits, 42},
        EditBox::Options{.background = "KK.png", .style = font(20), .maxLength = digits, .numeric = true}));
    box.onChange = [&box, most, greatest](const std::string& text) {
        // The digit count alone would let 99 through where 50 is the most. Parsing to 64 bits
        // leaves room for numbers of the same length that an int can't hold.
        if (myConvert<std::int64_t>(text) > most) box.setText(greatest);
    };
    // Waits for the end of typing, so that the box may be empty while the player replaces the
    // number.
    box.onEnd = [&box] {
        if (box.text().empty()) box.setText("0");
    };

    const auto enable = [&box](bool on) {
        box.setEnabled(on);
        box.setOpacity(on ? 255 : 120);
        if (!on) box.setText("0");
    };
    box.setText(std::to_string(std::min<std::int64_t>(limit, most)));
    enable(limit > 0);
    auto& check =
        panel().add(ui::toggle(limit > 0, tr(captionKey), enable, font(18).fitted(kCheckCaptionWidth)), placement);
    // The gap covers the 84 kept for the check's caption and 12 more, so the box's place doesn't
    // depend on the caption's length.
    box.place(rightOf(check, kCheckCaptionWidth + 12));
    return box;
}

void UnionEditorLayer::saveItemCallback() {
    request(SocketRequestType::UnionEdit,
            {{"joinType", joinType_.chosen()},
             {"levelLimit", myConvert<int>(levelLimit_->text())},
             {"powerLimit", myConvert<std::int64_t>(powerLimit_->text())},
             {"uOath", oath_->text()},
             {"uPost", notice_->text()}},
            &UnionEditorLayer::saveSocketRequested);
}

void UnionEditorLayer::saveSocketRequested(const Reply& reply) {
    if (!reply.ok()) return;
    post(DispatchMsgType::UnionSettingsSaved);
    close();
}

}  // namespace game
