/*
 * Keeps a stack of queue buttons that matches what the player has. Every 0.1 seconds refresh
 * compares each table row's isPresent with the buttons on show, adds or removes the difference,
 * and renews the texts and changing pictures. Positions follow from the index in queueItems_:
 * closeRanks applies them after a change, and setFolded moves the buttons between those places and
 * the corner. While folded, buttons still come and go, but they stay hidden and unplaced until the
 * column unfolds.
 */
#include "base/hud/QueueColumn.h"

#include <algorithm>

#include "base/Hero.h"
#include "base/Screens.h"
#include "base/hud/BuildSeatOffer.h"
#include "base/hud/FoldSwitch.h"
#include "base/hud/QueueLabels.h"
#include "commander/Screens.h"
#include "shell/TimeController.h"
#include "shell/kit/Kit.h"
#include "world/Screens.h"

namespace game::hud {
namespace {

using enum BuildingType;

constexpr float kRefreshSeconds = 0.1f;
constexpr float kGap = 5;
// An entry's text sits on the dark band that its picture draws under the glyph, clear of the band's ends; a long
// countdown, as some languages word it, shrinks to fit.
constexpr float kBandShare = 0.86f;
constexpr float kBandMargin = 4;

template <BuildingType type>
bool isBuilt() {
    // Level 0 does not count, so the entry appears once some building of the type has reached
    // level 1.
    return Hero::getInstance().getMaxLevelByType(type) > 0;
}

bool isMarching() {
    return !TimeController::getInstence().getMMissionTimeStructVec().empty();
}

void buildSeatTapped() {
    // Without any VIP level the seat is not offered at all. With one, the second message appears
    // only if offerBuildSeat returns false.
    if (Hero::getInstance().getVipLevel() == 0) {
        alert(tr("L_jzwgm"), z::kHud);
    } else if (!offerBuildSeat(z::kHud)) {
        alert(tr("L_jzwym"), z::kHud);
    }
}

template <BuildingType type>
void initModulationEffLayer() {
    // There may be several biological factories, so the choice among them is left to
    // factoryToOpen.
    const BuildingPtr building = type == BiologicalFactory ? factoryToOpen() : Hero::getInstance().getDataByType(type);
    openBuilding(building, BuildingView::Function);
}

}  // namespace

struct QueueColumn::Entry {
    const char* name;
    const char* picture;
    bool (*isPresent)();
    // May be null, as for the build seat; the label then stays empty.
    std::string (*itemLabel)();
    void (*open)();
    /// For an entry whose picture changes.
    std::string (*currentPicture)() = nullptr;
};

// Rows that become present in the same refresh are stacked in this order, the first lowest. Items
// refer to their row by address, which also serves as their identity in the lookup.
const QueueColumn::Entry QueueColumn::kEntries[] = {
    {"buildSeat", "addBuildingItem.png", isBuilt<CommandCenter>, nullptr, buildSeatTapped},
    {"buildingItem", "buildingItem.png", isBuilt<CommandCenter>, buildQueueLabel,
     [] { openCommander(CommanderTab::Buildings, z::kHud); }},
    {"researchItem", "researchItem.png", isBuilt<Laboratory>, researchLabel, initModulationEffLayer<Laboratory>},
    {"createItem", "monsterCreate.png", isBuilt<BiologicalFactory>, breedingLabel,
     initModulationEffLayer<BiologicalFactory>},
    {"effectMarkItem", "effectMarkItem.png", isBuilt<ModulationStation>, propsLabel,
     initModulationEffLayer<ModulationStation>},
    {"missionItem", "march.png", isMarching, marchLabel, [] { openTroopsHub(TroopsTab::Marches, z::kHud); },
     marchPicture},
};

QueueColumn::QueueColumn(float switchHeight) : switchHeight_(switchHeight) {
    // Fills the column before it joins a scene, so closeRanks sets these first places without
    // motion.
    refresh();
    every(kRefreshSeconds, [this] { refresh(); });
}

void QueueColumn::refresh() {
    for (const Entry& entry : kEntries) {
        const auto item = std::ranges::find(queueItems_, &entry, &Item::entry);
        // Equal means that the row is wanted and shown, or neither, so nothing has to change.
        if (entry.isPresent() == (item != queueItems_.end())) continue;
        if (item == queueItems_.end()) {
            addItem(entry);
        } else {
            // The node goes first, since erasing the item drops the pointer to it.
            item->button->remove();
            queueItems_.erase(item);
        }
        // While folded the buttons belong in the corner; setFolded(false) gives them their places
        // later.
        if (!folded_) closeRanks();
    }
    for (const auto& [entry, button, label] : queueItems_) {
        if (entry->itemLabel) label->setText(entry->itemLabel());
        if (entry->currentPicture) button->setFaces({.normal = entry->currentPicture()});
    }
}

void QueueColumn::addItem(const Entry& entry) {
    // A newcomer rises from behind the others.
    const int zOrder = -static_cast<int>(queueItems_.size());
    auto& button =
        add(ui::button(entry.picture, entry.open), atPoint(0, 0, Anchor::BottomRight).z(zOrder).named(entry.name));
    // A queue that starts while the column is folded waits unseen in the corner.
    button.setVisible(!folded_);
    // A picture 100 wide leaves 0.86 * 100 - 2 * 4 = 78 for the text.
    auto& label =
        button.add(ui::label({}, impact(18).outlined(2).fitted(kBandShare * button.width() - 2 * kBandMargin)),
                   at(0.5f, 0, Anchor::Bottom).named("label"));
    queueItems_.push_back({&entry, &button, &label});
}

void QueueColumn::closeRanks() {
    for (std::size_t i = 0; i < queueItems_.size(); ++i) {
        Node& button = *queueItems_[i].button;
        // An earlier move would otherwise go on pulling the button towards its old place.
        button.stopActions();
        if (isInScene()) {
            button.run(act::moveTo(0.3f, placeOf(i)));
        } else {
            button.setPosition(placeOf(i));
        }
    }
}

Vec2 QueueColumn::placeOf(std::size_t index) const {
    // With a switch 100 high and buttons 60 high, the places are 105, 170 and 235. The index is
    // multiplied by this button's own height, so even gaps rely on pictures of equal height.
    return {0, switchHeight_ + kGap + static_cast<float>(index) * (queueItems_[index].button->height() + kGap)};
}

void QueueColumn::setFolded(bool folded) {
    folded_ = folded;
    // Taps are off for as long as FoldSwitch ignores its own.
    setEnabled(false);
    after(FoldSwitch::kFoldSeconds, [this] { setEnabled(true); });

    for (std::size_t i = 0; i < queueItems_.size(); ++i) {
        Node& button = *queueItems_[i].button;
        // Needed on a quick change of direction: the sixth button finishes rising after 0.25 + 0.4
        // = 0.65 seconds, but the switch may flip again after 0.3. It also drops a hide still to
        // come.
        button.stopActions();
        if (folded) {
            button.run({act::eased(ease::out(0.3f), act::moveTo(0.1f, {})), act::hide()});
        } else {
            button.setVisible(true);
            button.run(
                {act::delay(0.05f * static_cast<float>(i)), act::eased(ease::backOut, act::moveTo(0.4f, placeOf(i)))});
        }
    }
}

}  // namespace game::hud
