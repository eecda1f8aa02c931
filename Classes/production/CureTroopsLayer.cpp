/*
 * Shows the troops with wounded, one row per stack, and offers to cure one stack or all of them
 * for gems or for infect. A tap runs `askForCure`, which compares the price with what the player
 * holds, sends the request and remembers the cure; `receiveCure` later takes the remembered cure
 * and applies the reply to it. That memory belongs to the file and not to the pane, so a reply is
 * applied even after the pane has closed. Prices and rows are fixed when they are built, so the
 * open pane shows new data only after `refreshCurePane`.
 */
#include "production/CureTroopsLayer.h"

#include "base/Asked.h"
#include "base/Gems.h"
#include "base/Hero.h"
#include "net/SocketChat.h"
#include "production/MonsterCreateData.h"
#include "production/ProductRows.h"
#include "production/Screens.h"
#include "shell/Captioned.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

/// What is cured, and how it is paid for.
struct Cure {
    int type = 0;  ///< 0, with level 0, for all the wounded.
    int level = 0;
    bool useGold = false;

    // The type alone decides, so a real troop must not have type 0.
    bool isForAll() const { return type == 0; }
};

// Serves the button's text and the check before asking; the amount deducted comes from the reply.
std::int64_t priceOf(const Cure& cure) {
    const MonsterCreateData& monsters = MonsterCreateData::getInstance();
    if (cure.isForAll()) return cure.useGold ? monsters.getCureAllGold() : monsters.getCureAllInfect();
    return cure.useGold ? monsters.getCureEachGold(cure.type, cure.level)
                        : monsters.getCureEachInfect(cure.type, cure.level);
}

void applyCure(const Cure& cure, const Reply& reply) {
    if (!accepted(reply, Success::Negative, kErrorCodeLocal)) return;

    // The reply's own member, not `useGold`, decides which currency is charged.
    if (reply.has("spendGold")) {
        const int gems = reply["spendGold"].asInt();
        // The texts read "cure all troops" and "cure one kind of troops".
        chargeGems(gems, cure.isForAll() ? "治愈全部部队" : "治愈一种部队");
    } else {
        Hero::getInstance().updateInfect(reply["spendInfect"].asInt64(), false);
    }

    if (cure.isForAll()) {
        MonsterCreateData::getInstance().repairMonster();
        toast(tr("L_zlsw"));
    } else {
        MonsterCreateData::getInstance().repairMonster(cure.type, cure.level);
        toast(tr("L_zysw", {{"name", MonsterCreateData::getMonsterName(cure.type, cure.level)}}));
    }
}

Asked<Cure>& askedCures() {
    static Asked<Cure> cures;
    return cures;
}

void askForCure(const Cure& cure) {
    const Hero& hero = Hero::getInstance();
    // Exactly enough passes: with 50 held, a price of 50 goes through and one of 51 is refused.
    if ((cure.useGold ? hero.getHeroGems() : hero.getHeroData().getInfect()) < priceOf(cure)) {
        alert(tr("L_zjbz"));
        return;
    }
    // The reply goes to `receiveCure`; the callback only keeps the waiting view up until then.
    if (SocketChat::getInstance().sendInfoToServer(
            SocketRequestType::RepairMonster, {{"type", cure.type}, {"level", cure.level}, {"useGold", cure.useGold}},
            [](const Reply&) {})) {
        // Remembered only if the request went out; otherwise a cure that gets no answer would be
        // matched with a later reply.
        askedCures().push(cure);
    }
}

std::unique_ptr<ui::Button> cureButton(const Cure& cure) {
    // The infect price stands for the number of wounded on both buttons, so they turn grey
    // together; a row's buttons are never grey, as rows exist only for stacks with wounded.
    const bool nothingToCure = cure.isForAll() && MonsterCreateData::getInstance().getCureAllInfect() == 0;
    auto button =
        ui::button(cure.useGold ? "secLVHealthBn01.png" : "secLVHealthBn02.png", [cure] { askForCure(cure); });
    // With no one wounded, a tap does nothing, not even the sound; the grey look and the list's notice say why.
    button->setEnabled(!nothingToCure);
    button->setName(cure.useGold ? "gold" : "infect");

    // The price stands over the caption, right of the currency, both inside the band that the kit keeps a caption
    // to, with their outlines, which are drawn outside the labels. Each line takes a little over half the band, since
    // the price's digits leave the foot of their line empty.
    constexpr float kLineShare = 0.55f;
    constexpr float kTextLeft = 50;
    constexpr TextStyle kPriceStyle = font(20).outlined(2);
    constexpr TextStyle kCaptionStyle = font(18).outlined(3);
    const Rect band = ui::Button::captionBand(button->size());
    const auto fit = [&](const TextStyle& style) {
        // In a band 40 high a line gets 0.55 * 40 = 22, less its outline: 20 for the price, 19 for
        // the caption.
        return style.fitted(band.right() - kTextLeft - style.outlineWidth,
                            kLineShare * band.size.height - style.outlineWidth);
    };

    const std::string currency = cure.useGold ? "secLVbotBnIcon.png" : resourceIconName(ResourceType::Infect);
    const std::int64_t price = priceOf(cure);
    button->add(ui::picture(currency, {36, 36}), at(0, 0.52f).offset(28, 0));
    button->add(
        ui::label(cure.useGold ? std::to_string(price) : GeneralMethod::changeFloatToString(price), fit(kPriceStyle)),
        atPoint(kTextLeft, band.top() - kPriceStyle.outlineWidth, Anchor::TopLeft));
    button->add(ui::label(tr(cure.isForAll() ? "L_zl" : "L_zy"), fit(kCaptionStyle)),
                atPoint(band.right() - kCaptionStyle.outlineWidth, band.bottom() + kCaptionStyle.outlineWidth,
                        Anchor::BottomRight));
    return button;
}

}  // namespace

void receiveCure(const Reply& reply) {
    if (const auto cure = askedCures().take()) applyCure(*cure, reply);
}

void forgetAskedCures() {
    askedCures().clear();
}

NodePtr createCurePane(Size size) {
    return std::make_unique<CureTroopsLayer>(size);
}

void refreshCurePane() {
    if (auto* pane = Live<CureTroopsLayer>::get()) pane->updateDataUI();
}

CureTroopsLayer::CureTroopsLayer(Size size) : Layer(size) {
    auto& bar = add(ui::picture("secLVbotBg.png"), at(0.5f, 0.02f, Anchor::Bottom));
    bar.add(ui::label(withColon(tr("L_qbzy")), font(20).fitted(0.22f * bar.width())), at(0.025f, 0.5f, Anchor::Left));
    // A separate group over the bar, so that the buttons can be replaced without touching the
    // bar's label.
    cureAll_ = &bar.add(ui::group(bar.size()), atPoint({}, Anchor::BottomLeft).named("cureAll"));
    auto& caption =
        add(ui::label(tr("L_zlbdts"), font(26).shadowed({1, -1}).fitted(0.94f * bar.width())), above(bar, 4));

    // The list takes what the caption leaves: with a height of 600 and the caption's top at 100 it
    // gets 585 - 100 - 6 = 479, from 106 up to 585.
    const float listHeight = 0.975f * height() - caption.box().top() - 6;
    list_ = &add(ui::list({productRows::listSize(size).width, listHeight}, productRows::kGap),
                 at(0.5f, 0.975f, Anchor::Top));
    updateDataUI();
}

void CureTroopsLayer::updateDataUI() {
    // Rebuilt from nothing, so each refresh also loses the player's place in the list.
    list_->clear();
    for (const PlayerMonsterStruct& stack : MonsterCreateData::getInstance().getPlayerMonsterVec()) {
        if (stack.wounded > 0) list_->append(createCureSpr(stack));
    }
    list_->layOut();
    list_->scrollToTop();
    productRows::setEmptyNotice(*this, list_->rowCount() == 0 ? tr("L_nybdzy") : "");
    updateCureAllLabel();
}

void CureTroopsLayer::updateCureAllLabel() {
    cureAll_->removeChildren();
    // The edges at 0.48 and 0.52 leave 4% of the bar's width between the buttons, 20 on a bar 500
    // wide.
    cureAll_->add(cureButton({.useGold = true}), at(0.48f, 0.5f, Anchor::Right));
    cureAll_->add(cureButton({.useGold = false}), at(0.52f, 0.5f, Anchor::Left));
}

NodePtr CureTroopsLayer::createCureSpr(const PlayerMonsterStruct& stack) {
    using namespace productRows;
    auto row = ui::picture(kPicture);
    addHeading(*row, monsterIcon(stack.type, stack.level), stack.name, 22, 0.38f * row->width());
    row->add(ui::row(6, ui::label(tr("L_sl_1"), font(18).colored(color::kSteel)),
                     ui::label(std::to_string(stack.wounded), font(18))),
             atPoint(kTextLeft, kLowerLine, Anchor::Left));
    // The values are type, level and `useGold`, copied, so the buttons do not depend on the stack
    // afterwards.
    row->add(ui::row(14, cureButton({stack.type, stack.level, true}), cureButton({stack.type, stack.level, false})),
             inside(Anchor::Right, {14, 0}));
    return row;
}

}  // namespace game
