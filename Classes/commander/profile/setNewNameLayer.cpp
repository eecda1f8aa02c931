/*
 * Lets the player type a new nickname and sends it to the server for a fee in gems. Tapping the
 * button and pressing return take the same path: check the gems, check the name, send. The reply
 * either leaves the window open for another try or spreads the new name to the views that show it
 * and closes.
 */
#include "commander/profile/setNewNameLayer.h"

#include "alliance/UnionData.h"
#include "base/Hero.h"
#include "base/Screens.h"
#include "commander/profile/HeroInfoLayer.h"
#include "commander/rules/Commander.h"
#include "net/account/AccountForms.h"
#include "net/rules/Nicknames.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr int kNameTaken = 1;
constexpr Color kNameColor{64, 255, 99};
// The present nickname shows in the empty box as a hint, dimmer than a typed name, so that it does not pass for one.
constexpr Color kHintColor{40, 138, 58};

}  // namespace

setNewNameLayer::setNewNameLayer() {
    // The back key and the corner button both close the window without sending anything.
    dim(180);
    auto& panel = add(ui::frame("AsecLVinfoBgN.png", {1_own, 328}), centered());
    panel.add(ui::label(tr("L_ncxz"), font(20).colored({0, 255, 255}).fitted(0.8f * panel.width())),
              inside(Anchor::TopLeft, {26, 24}));
    panel.add(ui::button("tckgb.png", [this] { close(); }), inside(Anchor::TopRight, {10, 8}).named("close"));
    onBackKey([this] { close(); });

    // The box is 5.34 times as wide as its picture. The plate around it adds 20 to the width and
    // 16 to the height, a rim of 10 at the sides and 8 above and below.
    const Size field{5.34f * GeneralMethod::getSizeFromImage("namebg2.png").width, 48};
    auto& plate = panel.add(ui::frame("namebg.png", {field.width + 20, field.height + 16}), at(0.5f, 0.62f));
    const EditBox::Options options{.background = "namebg2.png",
                                   .style = font(24).colored(kNameColor),
                                   .placeholder = Hero::getInstance().getHeroNickName(),
                                   .placeholderColor = kHintColor,
                                   .maxLength = kLongestNickname,
                                   .showsCount = true,
                                   .countsFromStart = true};
    // The tree owns the box; this pointer must be set before `sendBtn` can run, as it reads the
    // text through it.
    nameBox_ = &plate.add(std::make_unique<EditBox>(field, options), centered().named("name"));
    nameBox_->onReturn = [this] { sendBtn(); };

    panel.add(ui::row(5, ui::label(tr("L_xh200")), ui::picture("secLVbotBnIcon.png", {31, 31})), below(plate, 14));
    panel.add(ui::button("cjBn.png", tr("L_define"), [this] { sendBtn(); }), at(0.5f, 0.23f).named("submit"));
    panel.run(GeneralMethod::createPopupAnimate(1.2f, 0.1f, 0.1f));
}

void setNewNameLayer::sendBtn() {
    // Gems come first, so a player short of them is stopped whatever the name. An empty name gets
    // a toast, and one that `isAcceptableName` turns down is not sent.
    if (!GeneralMethod::checkGoldNumber(kRenameGems)) return;
    const std::string& name = nameBox_->text();
    if (name.empty()) {
        toast(tr("L_ncbnwk"));
    } else if (isAcceptableName(name)) {
        request(SocketRequestType::ChangeName, {{"newName", name}}, &setNewNameLayer::sendToServerBack);
    }
}

void setNewNameLayer::sendToServerBack(const Reply& reply) {
    // Handled before the general check so that a taken name gets its own message; the window stays
    // open with the text.
    if (reply.code() == kNameTaken) {
        toast(tr("L_ncyjsy"));
        return;
    }
    if (!accepted(reply, Success::MinusOne, kErrorCodeUntitled)) return;

    // The connection has taken the gems and stored the name that the server confirmed.
    toast(tr("L_ncxgcg"));
    // Reported only here, after acceptance, so refused names do not count as purchases.
    host::analytics::onPurchase("修改名字", 1, kRenameGems);
    hud::updateGems();
    hud::updateHeroNickName();
    // The alliance's roster is that of its last download, which still holds the old name.
    const Hero& hero = Hero::getInstance();
    UnionData::getInstance().renameMember(hero.getHeroNumber(), hero.getHeroNickName());
    // The information tab may be closed by now; it reads the name anew when it is built.
    if (auto* info = HeroInfoLayer::getInstance()) info->showNewName();
    close();
}

}  // namespace game
