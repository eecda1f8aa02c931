#include "net/account/SetNameLayer.h"

#include "base/Hero.h"
#include "base/Screens.h"
#include "events/Screens.h"
#include "net/account/AccountForms.h"
#include "net/account/EnterGame.h"
#include "net/rules/Nicknames.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr int kNameTaken = 1;
constexpr Color kNameColor{64, 255, 99};

}  // namespace

SetNameLayer::SetNameLayer() {
    dim(150);
    auto& panel = add(ui::frame("bian.png", {640, 500}), centered());
    addSexItem(panel, true, 0.3f);
    addSexItem(panel, false, 0.7f);
    sexSelectBack(Hero::getInstance().getSex() == 1);

    auto& plate = panel.add(ui::frame("namebg.png", {420, 64}), at(0.5f, 0.35f));
    const EditBox::Options options{.background = "namebg2.png",
                                   .style = font(24).colored(kNameColor),
                                   .placeholder = Hero::getInstance().getHeroNickName(),
                                   .placeholderColor = kNameColor,
                                   .maxLength = kLongestNickname,
                                   .showsCount = true,
                                   .countsFromStart = true};
    nameBox_ = &plate.add(std::make_unique<EditBox>(Size{400, 48}, options), centered().named("name"));
    // The suggestion is the box's text, so that a first tap keeps it with the caret at its end; emptied, the box
    // still shows it, and it is what an empty box submits.
    nameBox_->setText(Hero::getInstance().getHeroNickName());
    // Return submits as the button does, from the box or from the dialog.
    nameBox_->onReturn = [this] { modifyBtn(); };
    onConfirmKey([this] { modifyBtn(); });
    panel.add(ui::label(tr("L_cdtips_6"), font(20).fitted(0.9f * panel.width())), below(plate, 10));
    panel.add(ui::button("cjBn.png", tr("L_cj"), [this] { modifyBtn(); }), at(0.5f, 0.12f).named("submit"));
}

void SetNameLayer::onAttached() {
    // Above every screen, whoever asks for it and at whatever depth: a screen that opens later, such as the chapter
    // map at the guide's end, would otherwise cover the one way out.
    setZOrder(std::max(zOrder(), z::kPopup));
    setPosition(VisibleRect::MainLayerPosition());
    run(act::moveBy(FullScreen::kSlideSeconds, VisibleRect::MainLayerMove()));
}

void SetNameLayer::addSexItem(Node& panel, bool male, float x) {
    panel.add(ui::picture(male ? "jq1.png" : "jq2.png"), at(x, 0.69f));
    auto& item = panel.add(ui::button(male ? "m2.png" : "w2.png", [this, male] { sexSelectBack(male); }),
                           at(x, 0.69f).named(male ? "male" : "female"));
    item.everyFrame([&item](float) { item.setScale(item.isPressed() ? 1.05f : 1); });
    checks_[male] = &item.add(ui::picture(male ? "m1.png" : "w1.png"), centered().named("check"));
}

void SetNameLayer::sexSelectBack(bool male) {
    sex_ = male;
    checks_[male]->setVisible(true);
    checks_[!male]->setVisible(false);
}

void SetNameLayer::modifyBtn() {
    const std::string name = nameBox_->text().empty() ? Hero::getInstance().getHeroNickName() : nameBox_->text();
    if (!isAcceptableName(name)) return;
    chosenName_ = name;
    request(SocketRequestType::SetHeroName, {{"heroName", name}, {"sex", sex_ ? 1 : 0}}, &SetNameLayer::modifyNameBack);
}

void SetNameLayer::modifyNameBack(const Reply& reply) {
    if (!passes({{reply.code() == kNameTaken, "L_cdtips_5"}}) || !accepted(reply)) return;
    Hero& hero = Hero::getInstance();
    hero.setHeroNickName(chosenName_);
    hero.setSex(sex_ ? 1 : 0);
    hero.setHaveSetName(true);
    reportNamedPlayer();
    closeBtn();
    post(DispatchMsgType::BadgesChanged);
    hud::updateHeroNickName();
    hud::showPveClickEffect();
}

void SetNameLayer::closeBtn() {
    const auto offerGift = [] { openReinforcements(ReinforceMode::NewGift); };
    run({act::moveBy(FullScreen::kSlideSeconds, -VisibleRect::MainLayerMove()), act::call(offerGift), act::remove()});
}

}  // namespace game
