/*
 * Shows one alliance's details and, to a player without an alliance, a button to apply to it.
 * Whether the player meets the requirement is worked out once, on opening, and decides both the
 * colour of the requirement's line and the state of the button.
 */
#include "alliance/hub/UnionViewLayer.h"

#include "alliance/Outcome.h"
#include "alliance/UnionData.h"
#include "alliance/UnionTexts.h"
#include "alliance/UnionWidgets.h"
#include "alliance/rules/UnionMembership.h"
#include "base/Hero.h"
#include "engine/core/Utf8.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

// Reply codes of an application with the texts to show; joinSocketRequested fills in the
// alliance's name.
constexpr Outcome kOutcomes[] = {
    {-1, "L_zzsp"}, {-2, "L_gxjr"}, {1, "L_lmyjs"}, {2, "L_lmrssx"}, {3, "L_zlmz2"}, {4, "L_wddtj"},
};

}  // namespace

// Keeps its own copy of the record, so the popup stays valid when the list behind it changes. The
// parameter has been moved from, so the body must use alliance_.
UnionViewLayer::UnionViewLayer(UnionStruct alliance)
    : Popup({.title = tr("L_chakan"), .size = {1_own, 1.9_own}}), alliance_(std::move(alliance)) {
    const Hero& hero = Hero::getInstance();
    const bool qualified = meetsJoinRequirement(alliance_, hero.getHeroLevel(), hero.getBattlePower());
    initDetailUI(qualified);
    if (UnionData::getInstance().hasUnion()) return;
    // A full alliance disables the button even for a qualified player, while the requirement's
    // line stays white.
    panel()
        .add(ui::button("secLVbotBn2.png", tr("L_usqjran"), [this] { joinItemCallback(); }),
             inside(Anchor::Bottom, {0, 24}).scaled(0.77f).named("join"))
        .setEnabled(qualified && !isUnionFull(alliance_));
}

void UnionViewLayer::initDetailUI(bool qualified) {
    const float width = 0.9f * panel().width();
    const std::string requirement = getJoinRequirement(alliance_.levelLimit, alliance_.powerLimit);
    panel().add(
        ui::column(13, 0, captioned("L_mcu", utf8::withoutFormatCharacters(alliance_.name), width, color::kGold),
                   captioned("L_lxm", utf8::withoutFormatCharacters(alliance_.leaderName), width),
                   captioned("L_upm", std::to_string(alliance_.rank), width),
                   captioned("L_udj", std::to_string(alliance_.level), width),
                   captioned("L_es", memberCountText(alliance_.memberCount, alliance_.level), width),
                   captioned("L_jrfs", joinTypeText(alliance_.joinType), width),
                   captioned("L_jrtj", requirement, width, qualified ? color::kWhite : color::kRed),
                   captioned("L_lmxy", "", width), textPlate({width, 103}, alliance_.oath)),
        inside(Anchor::Top, {0, ui::Panel::kHeaderHeight + 16}));
}

void UnionViewLayer::joinItemCallback() {
    request(SocketRequestType::ApplyJoinUnion, {{"unionId", alliance_.id}}, &UnionViewLayer::joinSocketRequested);
}

// Closes on any reply, also when the code has no entry in kOutcomes and so no toast is shown.
void UnionViewLayer::joinSocketRequested(const Reply& reply) {
    if (const auto key = outcomeKey(reply, kOutcomes)) toast(tr(*key, {{"name", alliance_.name}}));
    close();
}

}  // namespace game
