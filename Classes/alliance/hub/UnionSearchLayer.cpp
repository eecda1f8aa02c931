/*
 * Asks for a search text and sends it, from the button or from the edit box's return. The popup
 * does not handle the result itself: UnionListLayer shows it when UnionSearchLoaded is posted.
 * Here a good reply merely closes the popup.
 */
#include "alliance/hub/UnionSearchLayer.h"

#include "alliance/UnionWidgets.h"
#include "shell/kit/Kit.h"

namespace game {

UnionSearchLayer::UnionSearchLayer() : Popup({.title = tr("L_ss"), .size = {1_own, 1.25_own}}) {
    auto& box = panel().add(ui::frame("qiansebg.png", {0.9_w, 0.71_h}), inside(Anchor::Bottom, {0, 26}));
    condition_ = &box.add(std::make_unique<EditBox>(Size{308, 44}, EditBox::Options{.background = "KK.png",
                                                                                    .maxLength = kLongestUnionName,
                                                                                    .showsCount = true}),
                          at(0.95f, 0.82f, Anchor::Right).named("condition"));
    condition_->onReturn = [this] { unionSearchItemCallback(); };
    box.add(ui::label(tr("L_mcsy"), font(20).fitted(condition_->box().left() - 30)), leftOf(*condition_, 10));

    const float width = 0.9f * box.width();
    box.add(ui::line("fengexian.png", width), at(0.5f, 0.66f));
    box.add(ui::label(tr("L_search_des"), font(20).wrapped(width, Align::Center).fitted(width, 76)), at(0.5f, 0.48f));
    box.add(ui::button("secLVbotBn2.png", tr("L_ss"), [this] { unionSearchItemCallback(); }),
            inside(Anchor::Bottom, {0, 14}).scaled(0.85f).named("find"));
}

void UnionSearchLayer::unionSearchItemCallback() {
    if (condition_->text().empty()) {
        // Makes UnionListLayer go back to the ranking that the model already holds, without a new
        // download.
        post(DispatchMsgType::UnionRankListLoaded);
        return close();
    }
    request(SocketRequestType::SearchUnion, {{"condition", condition_->text()}},
            &UnionSearchLayer::searchSocketRequested);
}

// A refusal leaves the popup and its text in place, so the player can alter the text and search
// again.
void UnionSearchLayer::searchSocketRequested(const Reply& reply) {
    if (reply.ok()) close();
}

}  // namespace game
