/*
 * Lays out a slot for each resource kind beside the gem button and fills them from Hero. Stocks
 * are renewed on ResourcesChanged. Gems have no listener here: a change reaches the label through
 * the free function updateGems, which also tells the warehouse layer if it is open. The nodes are
 * made once, and later updates only write through the pointers kept in slots_ and gemLabel_.
 */
#include "base/hud/ResourceBar.h"

#include "base/Hero.h"
#include "base/Screens.h"
#include "base/warehouse/WarehouseDetailLayer.h"
#include "shell/kit/Kit.h"

namespace game::hud {
namespace {

constexpr float kMargin = 14;
constexpr Size kIcon{38, 38};

}  // namespace

void updateGems() {
    if (auto* bar = Live<ResourceBar>::get()) bar->updateGems();
    if (auto* warehouse = WarehouseDetailLayer::getInstance()) warehouse->updateGemsLaberl();
}

ResourceBar::ResourceBar() : Layer(GeneralMethod::getSizeFromImage("resBg.png")) {
    auto& bar = add(ui::button("resBg.png", openWarehouse), centered().named("warehouse"));
    // The gem button is created inside this argument, since its width decides how much room the
    // slots get. That also sets gemLabel_, which updateGems below needs.
    initResDataUI(bar, width() - addGemButton().width() - kMargin);
    updateResUI();
    updateGems();
    listen({DispatchMsgType::ResourcesChanged}, [this] { updateResUI(); });
}

Node& ResourceBar::addGemButton() {
    auto& button =
        add(ui::button("cashGoldBn.png", [] { openGemsShop(z::kHud); }), inside(Anchor::TopRight).named("gems"));
    // Five frames, then a rest of 1.5 seconds. Both effects have z 2 and the amount has z 3, so
    // they never cover the number.
    button.add(ui::picture("gemBtn_effect_1.png"), centered().z(2))
        .run(act::forever({GeneralMethod::createAnimate("gemBtn_effect_", 1, 5), act::delay(1.5f)}));
    button.add(GeneralMethod::createSpriteAnimate("ANSG1_", 13, 1.f / 12), centered().z(2).scaled(0.65f));
    gemLabel_ = &button.add(ui::label({}, font(20).shadowed().fitted(0.56f * button.width())), at(0.63f, 0.5f).z(3));
    gemLabel_->setRotation(3);
    return button;
}

void ResourceBar::initResDataUI(Node& bar, float room) {
    // The slots share the room equally: 500 units for five kinds make a pitch of 100, with slots
    // at 14, 114, 214 and so on.
    const float pitch = room / static_cast<float>(kResourceKinds.size());
    for (float left = kMargin; const ResourceKind& kind : kResourceKinds) {
        auto& slot = bar.add(ui::group({pitch, height()}),
                             atPoint(left, 2, Anchor::BottomLeft).named(std::string(kind.amountKey)));
        auto& track = slot.add(ui::picture("resBarBg.png"), inside(Anchor::Right, {2, 0}));
        slot.add(ui::picture(resourceIconName(kind.type), kIcon), inside(Anchor::Left).z(2));
        auto& fill = track.add(ui::picture("AresBar.png"), centered());
        // The amount gets what the icon leaves: a pitch of 100 gives 100 - 38 - 6 = 56. Longer
        // numbers shrink to that width.
        auto& amount = slot.add(ui::label({}, font(16).outlined(2).fitted(pitch - kIcon.width - 6)),
                                inside(Anchor::Left, {kIcon.width + 1, 0}).z(1));
        // The raw pointers refer to children of the bar, so the slots have to stay in place as
        // long as updateResUI may run.
        slots_.push_back({kind.type, &fill, &amount});
        left += pitch;
    }
}

void ResourceBar::updateResUI() {
    const Hero& hero = Hero::getInstance();
    const ResourcesData capacities = hero.getResourceCapacity();
    for (const auto& [resource, fill, amount] : slots_) {
        const std::int64_t stock = hero.getResNumberByType(resource);
        const std::int64_t capacity = capacities.get(resource);
        // Stock at or above capacity takes the other picture and a fill of exactly 1: 500 of 500
        // is full, and so is 700 of 500. A capacity of zero with no stock also ends here, before
        // any share is worked out.
        const bool full = stock >= capacity;
        fill->setPicture(full ? "BresBar.png" : "AresBar.png");
        fill->setFill(full ? 1 : ui::shareOf(static_cast<double>(stock), static_cast<double>(capacity)));
        amount->setText(GeneralMethod::changeFloatToString(stock));
    }
}

void ResourceBar::updateGems() {
    gemLabel_->setText(GeneralMethod::amountText(Hero::getInstance().getHeroGems()));
}

}  // namespace game::hud
