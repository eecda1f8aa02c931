/*
 * Builds the settings screen as a grid of three columns: switches on the left, then two columns of
 * buttons. Each switch starts from its stored state and passes changes straight to its setter, so
 * there is no step that saves them together. The binding and password buttons share one cell, and
 * updateButtonDisplay decides which of them shows.
 */
#include "shell/settings/GameSettingLayer.h"

#include "base/Hero.h"
#include "net/account/BindAccountLayer.h"
#include "net/account/ModifyPasswordLayer.h"
#include "net/account/ShowServerList.h"
#include "shell/MusicManagement.h"
#include "shell/Switches.h"
#include "shell/kit/Choices.h"
#include "shell/kit/Kit.h"
#include "shell/settings/SelectLanguageLayer.h"

namespace game {
namespace {

constexpr Size kItemSize{240, 72};

Placement cell(int column, int row) {
    return at(0.19f + 0.31f * static_cast<float>(column), 0.73f - 0.185f * static_cast<float>(row));
}

/// In the look of every other dialog, with its title.
void showContactText() {
    present(AlertBox::create(tr("L_ContactUs"), tr("L_lianxikefu", {{"waps", "\n"}})), z::kAlert);
}

}  // namespace

GameSettingLayer::GameSettingLayer() : FramedScreen({.title = tr("M_sz")}) {
    GeneralMethod::storeSwitches();
    MusicManagement& music = MusicManagement::getInstance();
    createSelectBox(0, tr("G_tsxx"), GeneralMethod::isOpenPush(), GeneralMethod::setOpenPush);
    // The callback runs long after this constructor has returned. It may hold `music` by reference
    // because that names the shared instance and not a local object.
    createSelectBox(1, tr("L_sykg"), music.isMusicOn(), [&music](bool on) { music.setEnabled(on); });
    createSelectBox(2, tr("L_zymrzs"), GeneralMethod::isOpenGarrison(), GeneralMethod::setOpenGarrison);
    createSelectBox(3, tr("L_fykg"), GeneralMethod::isOpenTransl(), GeneralMethod::setOpenTransl);

    addButton(1, 0, tr("L_serverLlist"), [] { present<ShowServerList>(z::kScreen); });
    addButton(1, 1, tr("L_selLanguage"), [] { present<SelectLanguageLayer>(z::kScreen); });
    addButton(1, 2, tr("L_ContactUs"), showContactText);

    bindButton_ = &addButton(2, 0, tr("L_BindingAccount"), [] { present<BindAccountLayer>(z::kScreen); });
    // Takes the same cell as the button before it, so the two must not be visible together.
    passwordButton_ = &addButton(2, 0, tr("L_xgmm"), [] { present<ModifyPasswordLayer>(z::kScreen); });
    addButton(2, 1, tr("L_ReplaceAccount"), [] { Hero::getInstance().changeAccount(); });
    // Must come after both pointers are set, since it uses them and they have no initial value.
    updateButtonDisplay();
}

void GameSettingLayer::updateButtonDisplay() {
    // Read anew on each call, so a change of the account's state shows only once this is called
    // again.
    const bool visitor = Hero::getInstance().getIsVisitor();
    bindButton_->setVisible(visitor);
    passwordButton_->setVisible(!visitor);
}

void GameSettingLayer::createSelectBox(int row, std::string caption, bool on, std::function<void(bool)> onChange) {
    const ui::Toggle::Pictures pictures{"btn_oper-PickOff.png", "btn_oper-PickOn.png"};
    auto& box = panel().add(std::make_unique<ui::Toggle>(on, std::move(onChange), pictures), cell(0, row));
    // The left end of the picture is the lamp. A long caption takes a second line before it takes a smaller size.
    const float room = 0.68f * box.width();
    box.add(
        ui::label(std::move(caption), font(20).outlined().wrapped(room, Align::Center).fitted(room, box.height() - 8)),
        at(0.6f, 0.5f));
}

// The panel owns the button. The returned reference lets the constructor keep the address of a
// button that it has to show or hide later.
ui::Button& GameSettingLayer::addButton(int column, int row, std::string caption, std::function<void()> onClick) {
    auto button = ui::button("secLVHealthBn01.png", std::move(caption), std::move(onClick), font(20).outlined());
    button->setSize(kItemSize);
    return panel().add(std::move(button), cell(column, row));
}

}  // namespace game
