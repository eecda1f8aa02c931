/*
 * Lets the player pick a number on a slider and hands it to the caller's function when the use
 * button is pressed. The slider reports its changes to a count label, and the other button sends
 * it to its highest value.
 */
#include "tasks/items/MaterialBatchUseLayer.h"

#include <algorithm>

#include "shell/Awards.h"
#include "shell/kit/Kit.h"
#include "shell/kit/QuantitySlider.h"
#include "shell/rules/ConfigRows.h"

namespace game {

MaterialBatchUseLayer::MaterialBatchUseLayer(const GoodsConfig& goods, int owned, std::function<void(int)> onUse)
    : Popup({.title = tr(goods.name), .picture = "secLVpupBg.png", .dim = 125}) {
    const auto& icon = panel().add(ui::icon(GeneralMethod::getGoodsName(goods.type, goods.id)), at(0.18f, 0.68f));
    const std::string description = GeneralMethod::getAwardDescribe(goodsKey(goods.type, goods.id));
    panel().add(ui::label(description, font(20).wrapped(370).fitted(370, 110)), rightOf(icon, 24));

    auto& count = panel().add(ui::label({}, font(30).colored(color::kGold)), at(0.5f, 0.48f).named("count"));
    auto& slider =
        panel().add(std::make_unique<ui::QuantitySlider>(0.68f * panel().width(), 1, owned), at(0.41f, 0.34f));
    const auto MaxNumBtn = [&slider] { slider.setValue(slider.most()); };
    panel()
        .add(ui::button("secLVsBn01.png", tr("M_maxNum"), MaxNumBtn), rightOf(slider, 10).named("max"))
        .setSize({96, 50});
    // With 20 owned, moving the slider to 5 shows "5/20".
    slider.onChange = [&count, owned](int value) { count.setText(fmt::format("{}/{}", value, owned)); };
    // Called once by hand, so that the label has its text before the slider is first moved.
    slider.onChange(slider.value());

    // Takes over `onUse`, since the button outlives the constructor. The value is read before
    // close().
    const auto use = [this, &slider, onUse = std::move(onUse)] {
        onUse(slider.value());
        close();
    };
    // Larger than its picture, as the dialog's one action, and as wide as its caption takes at the usual size.
    constexpr Size kUseSize{156, 60};
    const float captionWidth = Label::measure(tr("M_sy"), ui::Button::kCaptionStyle).width;
    // A long caption widens the button beyond 156, while the height stays 60.
    panel()
        .add(ui::button("secLVsBn03.png", tr("M_sy"), use), at(0.5f, 0.14f).named("useBatch"))
        .setSize({std::max(kUseSize.width, ui::Button::widthToHold(captionWidth)), kUseSize.height});
}

}  // namespace game
