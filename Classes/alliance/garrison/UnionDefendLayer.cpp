/*
 * Offers the ways of taking in garrisons as one radio group, marked from the state that UnionData
 * holds. A pick is sent as a request, and the mark is then set again from the model, which has the
 * last word.
 */
#include "alliance/garrison/UnionDefendLayer.h"

#include "alliance/UnionData.h"
#include "alliance/UnionWidgets.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

struct Option {
    GarrisonAcceptance value;
    std::string_view textKey;
};

constexpr Option kOptions[] = {
    {GarrisonAcceptance::ByHand, "L_bzdjs"},
    {GarrisonAcceptance::Newest, "L_jszx"},
    {GarrisonAcceptance::Strongest, "L_jszdlzg"},
};

int storedState() {
    return UnionData::getInstance().getRecGarrisionState();
}

}  // namespace

UnionDefendLayer::UnionDefendLayer()
    : UnionScreen("L_defend"), options_(storedState(), [this](int state) { pickItemCallback(state); }) {
    auto& box = panel().add(ui::frame("KK.png", {11_own, 8_own}), at(0.5f, 0.75f, Anchor::Top));
    auto& heading = box.add(ui::label(tr("L_jszt"), font(30).fitted(0.7f * box.width())), at(0.5f, 0.87f));
    box.add(ui::picture("operLine.png"), below(heading, 20));
    box.add(helpButton("L_unionDefend_des"), at(0.93f, 0.87f).scaled(0.9f));

    // Each option is placed 66 below the one before, so a further entry in kOptions needs that
    // much more room in the box.
    Placement row = at(0.12f, 0.58f, Anchor::Left);
    for (const Option& option : kOptions) {
        box.add(
            options_.option(static_cast<int>(option.value), tr(option.textKey), font(20).wrapped(0.73f * box.width())),
            row);
        row = row.offset(0, -66);
    }
}

void UnionDefendLayer::pickItemCallback(int state) {
    // Runs on any reply without looking at it, because the stored state already tells which option
    // holds. If request returns false, the mark goes back at once.
    const auto showStored = [this](const Reply&) { options_.choose(storedState()); };
    if (!request(SocketRequestType::SetGarrisionState, {{"state", state}}, showStored)) options_.choose(storedState());
}

}  // namespace game
