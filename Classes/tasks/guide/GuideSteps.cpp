/*
 * Holds the script of the newbie guide as one constant table, with a row for each step, and
 * answers lookups by step or by stage. A row stores its hole as a function and not as a rectangle,
 * so the place is worked out from the window, the pictures and the open screens when it is asked
 * for. Functions that depend on a live map or HUD give an empty rectangle while that is absent.
 * The order of the rows carries meaning: `planOf` uses the step as an index, and `stepsOf` expects
 * the rows of a stage to be neighbours.
 */
#include "tasks/guide/GuideSteps.h"

#include <algorithm>
#include <cmath>

#include "base/hud/AlwaysInWorldLayer.h"
#include "base/maps/PlayerMapLayer.h"
#include "base/maps/ResourcesMapLayer.h"
#include "engine/scene/Pictures.h"
#include "shell/kit/SideScreen.h"
#include "shell/kit/VisibleRect.h"

namespace game {
namespace {

using pictures::sizeOf;

// A step may be shown before its screen exists, so most holes are worked out, and the screens put their controls there.

constexpr Vec2 kPanelCenter{0.629f, 0.3625f};
/// The tabs and the list of factories are centred a little to the left of the panel.
constexpr Vec2 kListCenter{0.625f, 0.3625f};
constexpr int kTasksButton = 3;

Rect around(Vec2 center, Size size) {
    // A centre of (100, 100) with a size of 40 by 20 gives the origin (80, 90).
    return {center - size.at(Anchor::Center), size};
}

/// A whole number of points from a point of the visible area.
Vec2 pointFrom(Vec2 share, Vec2 offset) {
    // Share and offset are added first and then cut to whole points; the corner of the visible
    // area is added afterwards, uncut.
    const Vec2 point = VisibleRect::getVisibleSize().at(share) + offset;
    return VisibleRect::leftBottom() + Vec2{std::trunc(point.x), std::trunc(point.y)};
}

/// A control on a side screen's panel, with which it shrinks. `offset` is in shares of the panel.
Rect onPanel(Size control, Vec2 offset, Vec2 from = kPanelCenter) {
    // The shown panel size has the shrinking in it already, while the control's picture size still
    // needs `fitScale`. An offset of {0, -0.41} lies 41% of the panel's height below `from`.
    return around(VisibleRect::getVisibleRect().at(from) + SideScreen::shownPanelSize().at(offset),
                  control * VisibleRect::fitScale());
}

Rect onPanel(std::string_view picture, Vec2 offset, Vec2 from = kPanelCenter) {
    return onPanel(sizeOf(picture), offset, from);
}

// The getter is passed as a member pointer, so that one function covers the test for a missing HUD
// for several buttons.
Rect onHud(std::string_view picture, Vec2 (AlwaysInWorldLayer::*center)() const) {
    const auto* hud = AlwaysInWorldLayer::getInstance();
    return hud ? around((hud->*center)(), sizeOf(picture)) : Rect();
}

Rect bioFactory() {
    const auto* map = PlayerMapLayer::getInstance();
    return map ? map->getFirstBiologicalFactoryData() : Rect();
}

// The number is a template argument because the table takes functions without parameters:
// `plot<1>` and `plot<2>` are separate ones. A plot without a position gives an empty rectangle,
// as a missing map does.
template <int number>
Rect plot() {
    const auto* map = ResourcesMapLayer::getInstance();
    const auto center = map ? map->getNewbieGuideResPos(number) : std::nullopt;
    return center ? around(*center, sizeOf("ziyuandiji.png")) : Rect();
}

Rect mainBase() {
    const auto* map = ResourcesMapLayer::getInstance();
    return map ? around(map->getNewBieGuideMainPos(), sizeOf("zhujidi.png") * 0.5f) : Rect();
}

Rect tasksButton() {
    const auto* hud = AlwaysInWorldLayer::getInstance();
    return hud ? around(hud->getNewbieGuideLeftButPos(kTasksButton), sizeOf("leftPic1.png")) : Rect();
}

Rect resourceBar() {
    const Size bar = sizeOf("resBg.png");
    // From the iron to the last resource: the gems stand over the bar's right end.
    return around(pointFrom(Anchor::TopRight, bar.at({-0.6f, -0.35f})), {0.8f * bar.width, 0.8f * bar.height});
}

Rect closeButton() {
    const Size button = sizeOf("closeBn.png");
    // The centre lies half a button in from the corner, so the button touches both edges. The
    // hole, 1.2 times as large, reaches a tenth of a button past them.
    return around(pointFrom(Anchor::TopRight, button.at({-0.5f, -0.5f})), button * 1.2f);
}

/// The chapter with its stars' label, which hangs below it.
Rect firstChapter() {
    Rect chapter = around(pointFrom(Anchor::BottomLeft, sizeOf("mapBg.jpg").at({0.08f, 0.75f})), sizeOf("map_c_1.png"));
    const float below = 0.6f * sizeOf("mapStextBg.png").height;
    // The origin is the lower edge. Lowering it and raising the height by the same amount leaves
    // the top where it was: with a label picture 50 high, both change by 30.
    chapter.origin.y -= below;
    chapter.size.height += below;
    return chapter;
}

Rect firstLevel() {
    const Vec2 offset = sizeOf("secLvMapSeBg.png").at({-0.4f, 0.33f});
    // This offset is in shares of the map picture at its own size, without the scaling that
    // `onPanel` applies.
    return around(pointFrom({0.5f, kPanelCenter.y}, offset), sizeOf("map_army_1_1.png"));
}

Rect armyButton(float y) {
    return onPanel("secLVbotBn1.png", {0.33f, y});
}

/// No larger than the button, which has a row's detail button close beside it.
Rect claimButton(float y) {
    return onPanel(sizeOf("secLVsBn01.png") * 0.88f, {0.325f, y});
}

Rect skillsTab() {
    Rect tab = onPanel("secLVBn-off.png", {-0.01f, 0.5f}, kListCenter);
    // An offset of 0.5 centres the tab on the panel's upper edge, if the list centre is as high as
    // the panel's. Half its height more makes it stand on that edge.
    tab.origin.y += tab.size.height / 2;
    return tab;
}

// clang-format off
Rect storyButton()     { return onHud("mainItem1.png", &AlwaysInWorldLayer::getNewbieGuidePvePos); }
Rect mapSwitch()       { return onHud("mapBn01.png", &AlwaysInWorldLayer::getNewbieGuideToResPos); }
Rect playerHead()      { return onHud("userBg.png", &AlwaysInWorldLayer::getNewbieGuideHeadPos); }
Rect upgradeButton()   { return onPanel("secLVbotBn1.png", {0, -0.41f}); }
Rect breedButton()     { return onPanel("secLVbotBn1.png", {0.315f, -0.41f}); }
Rect buildButton()     { return onPanel("secLVbotBn1.png", {0, -0.39f}, kListCenter); }
Rect firstClaim()      { return claimButton(0.298f); }
Rect secondClaim()     { return claimButton(0.098f); }
Rect commandButton()   { return onPanel("secLVupBn.png", {0.4f, -0.075f}); }
Rect skillButton()     { return onPanel("secLVupBn.png", {0.4f, 0.311f}); }
Rect ironRow()         { return onPanel("secLVtextBg01.png", {0, 0.23f}); }
Rect useButton()       { return onPanel("secLVsBn01.png", {0.28f, -0.12f}); }
Rect strongestButton() { return armyButton(-0.27f); }
Rect fightButton()     { return armyButton(-0.39f); }
Rect resultButton()    { return around(VisibleRect::bottom() + Vec2{0, 50}, sizeOf("secLVbotBn1.png")); }

using enum GuideStep;
using enum GuideArrow;
using enum NewbieGuideStage;

// Rows must follow the order of `GuideStep`. A row with `then` names the step that comes next and
// the delay before it: `LifePro_3` hands over to `Monster_1` after 1.5. `IronFac_4` and `OilFac_3`
// have neither text nor hole and serve just for such a handover.
constexpr GuideStepPlan kSteps[] = {
    {LifePro_1,    LifePro,    "H_1",  bioFactory,      Above, {0.3f, 0.23f}, 0.5f},
    {LifePro_2,    LifePro,    "H_2",  upgradeButton},
    {.step = LifePro_3, .stage = LifePro, .textKey = "H_3", .then = {{Monster_1, 1.5f}}},

    {Monster_1,    Monster,    "H_4",  bioFactory,      Above, {0.3f, 0.23f}},
    {Monster_2,    Monster,    "H_5",  breedButton},
    {.step = Monster_3, .stage = Monster, .textKey = "H_6", .tips = {0.5f, 0.26f}, .then = {{Monster_4, 4}}},
    {Monster_4,    Monster,    "H_7",  closeButton,     BelowLeft},

    {Pve_1,        Pve,        "H_8",  storyButton},
    {Pve_2,        Pve,        "H_9",  firstChapter},
    {.step = Pve_3, .stage = Pve, .textKey = "H_10", .hole = firstLevel, .framed = false},
    {Pve_4,        Pve,        "H_11", strongestButton},
    {Pve_5,        Pve,        "H_12", fightButton},
    {Pve_6,        Pve,        "H_13", resultButton},

    {IronFac_1,    IronFac,    "H_14", mapSwitch},
    {IronFac_2,    IronFac,    "H_15", plot<1>,         Above, {0.6f, 0.6f}},
    {IronFac_3,    IronFac,    "H_2",  buildButton},
    {.step = IronFac_4, .stage = IronFac, .then = {{OilFac_1, 2}}},

    {OilFac_1,     OilFac,     "H_16", plot<2>,         Above, {0.6f, 0.66f}},
    {OilFac_2,     OilFac,     "H_2",  buildButton},
    {.step = OilFac_3, .stage = OilFac, .then = {{CrystalFac_1, 2}}},

    {CrystalFac_1, CrystalFac, "H_17", plot<3>,         Above, {0.7f, 0.6f}},
    {CrystalFac_2, CrystalFac, "H_2",  buildButton},

    {Mission_1,    Mission,    "H_18", mainBase,        Below, {0.38f, 0.26f}},
    {Mission_2,    Mission,    "H_19", tasksButton,     Right},
    {Mission_3,    Mission,    "H_20", firstClaim,      Below},
    {Mission_4,    Mission,    "H_21", secondClaim,     Below},
    {Mission_5,    Mission,    "H_7",  closeButton,     BelowLeft},

    {Last_1,       Last,       "H_22", playerHead,      Below},
    {Last_2,       Last,       "H_23", commandButton,   Below},
    {Last_3,       Last,       "H_24", skillsTab,       Below, {0.5f, 0.3f}},
    {Last_4,       Last,       "H_25", skillButton,     Below},
    {Last_5,       Last,       "H_26", closeButton,     BelowLeft},
    {Last_6,       Last,       "H_27", resourceBar,     Below},
    {Last_7,       Last,       "H_28", ironRow,         Below, {0.5f, 0.65f}},
    {Last_8,       Last,       "H_29", useButton},
};
// clang-format on

constexpr bool hasEveryStepInOrder() {
    int index = 0;
    for (const GuideStepPlan& plan : kSteps) {
        if (plan.step != static_cast<GuideStep>(index++)) return false;
    }
    // Catches rows missing at the end, which the loop can't see. A step added after `Last_8` has
    // to be named here instead.
    return index == static_cast<int>(Last_8) + 1;
}
static_assert(hasEveryStepInOrder());

}  // namespace

const GuideStepPlan& planOf(GuideStep step) {
    // The step is used as an index without a range check; the assertion above guarantees that the
    // row found is the right one for every step up to `Last_8`.
    return kSteps[static_cast<int>(step)];
}

std::span<const GuideStepPlan> stepsOf(NewbieGuideStage stage) {
    const auto isOfStage = [stage](const GuideStepPlan& plan) { return plan.stage == stage; };
    const auto* first = std::ranges::find_if(kSteps, isOfStage);
    // The span ends at the first row of another stage, so a stage split in two would lose its
    // second part. `Monster` gives its four rows, and a stage without rows gives an empty span,
    // since both searches then stop at the table's end.
    return {first, std::find_if_not(first, std::end(kSteps), isOfStage)};
}

}  // namespace game
