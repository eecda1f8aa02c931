/*
 * Checks that boosts and items name each other, that the use buttons show their captions whole in
 * several languages, and which lucky draw is offered. The two dialog tests work alike: for each
 * language they clear the scene, present the dialog, collect its buttons and find one by name.
 * They then compare its caption with the same text measured freely. The draw rules need no device
 * and run without the fixture.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "base/Hero.h"
#include "shell/GameConfigData.h"
#include "shell/kit/Kit.h"
#include "tasks/items/MaterialBatchUseLayer.h"
#include "tasks/items/ShowMaterialLayer.h"
#include "tasks/rules/Items.h"
#include "tasks/rules/LuckyDraw.h"
#include "tests/support/DeviceTest.h"

namespace game {
namespace {

using Items = test::DeviceTest;

TEST_F(Items, EveryBoostItemLastsAndStartsItsBoost) {
    const ConfigTables& tables = GameConfigData::getInstance();
    for (int number = 1; number <= kGainTypeCount; ++number) {
        const GainType kind{number};
        ASSERT_FALSE(boostItems(kind).empty());
        for (const ItemId item : boostItems(kind)) {
            // An item without a positive value here would start a boost that does not last.
            EXPECT_GT(tables.getFixedGoodData(item.type, item.code).propertyB, 0) << item.key();
            // The way back from item to boost must exist and be listed once; a duplicate fails as
            // well.
            EXPECT_EQ(std::ranges::count(boostsOf(item), kind), 1) << item.key();
        }
    }
    // One item can start several boosts, so it may turn up under more than one kind in the loop
    // above.
    EXPECT_EQ(boostsOf({GoodsType::Resource, 1}).size(), 5u);
    EXPECT_TRUE(boostsOf(warehouseItems(GainType::IronOutput).back()).empty());
    // The loop demands items for every valid kind, so 10 lies beyond the last one.
    EXPECT_TRUE(boostItems(GainType{10}).empty());
}

// Adds to `found` in depth-first order. The pointers are borrowed and dangle once the scene is
// cleared, which is why each round starts a new vector.
void collect(Node& node, std::vector<ui::Button*>& found) {
    if (auto* button = dynamic_cast<ui::Button*>(&node)) found.push_back(button);
    for (Node* child : node.children()) collect(*child, found);
}

// The backpack's use button sets its caption as large as the shop sets its own, and whole.
TEST_F(Items, TheBackpacksUseButtonHoldsItsCaptionWhole) {
    // The fixture does not reset the hero, so the matching call with `false` after the loop undoes
    // this.
    Hero::getInstance().setGoodsTopack(1, 2, true, 3);
    for (const LanguageType language :
         {LanguageType::English, LanguageType::TraditionalChinese, LanguageType::German, LanguageType::Russian}) {
        Locallanguage::choose(language);
        Director::get().scene().removeChildren();
        auto& backpack = present<ShowMaterialLayer>(z::kPopup, ShowMaterialLayer::Mode::Backpack, 1);
        std::vector<ui::Button*> buttons;
        collect(backpack, buttons);
        const auto use = std::ranges::find(buttons, "use", &Node::name);
        ASSERT_NE(use, buttons.end());
        const Label& caption = *(*use)->caption();
        // Lifting the limit gives the style the caption would have with unlimited room. A caption
        // lower than the text measured that way has lost a line; the 0.01 allows for rounding.
        const TextStyle full = caption.style().with(&TextStyle::limit, Size{});
        EXPECT_EQ(full.size, font(22).size) << caption.text();
        EXPECT_GE(caption.height(), Label::measure(caption.text(), full).height - 0.01f) << caption.text();
    }
    Hero::getInstance().setGoodsTopack(1, 2, false, 3);
    Locallanguage::choose(LanguageType::English);
}

// The batch dialog's use button shows its caption whole, and as large as the kit's other buttons: neither shrunk to
// fit nor scaled up with its picture.
TEST_F(Items, TheBatchDialogsUseButtonSetsItsCaptionAtTheUsualSize) {
    const GoodsConfig& goods = GameConfigData::getInstance().getFixedGoodData(1, 12);
    for (const LanguageType language :
         {LanguageType::English, LanguageType::SimplifiedChinese, LanguageType::TraditionalChinese,
          LanguageType::German, LanguageType::Russian}) {
        Locallanguage::choose(language);
        Director::get().scene().removeChildren();
        auto& dialog = present<MaterialBatchUseLayer>(z::kPopup, goods, 12, [](int) {});
        std::vector<ui::Button*> buttons;
        collect(dialog, buttons);
        const auto use = std::ranges::find(buttons, "useBatch", &Node::name);
        ASSERT_NE(use, buttons.end());
        const Label& caption = *(*use)->caption();
        // A scaled button would scale its caption too, so the font size below says something only
        // at scale 1.
        EXPECT_EQ((*use)->scale(), Vec2(1, 1)) << caption.text();
        EXPECT_EQ(caption.style().size, ui::Button::kCaptionStyle.size) << caption.text();
        EXPECT_GE(caption.height(), Label::measure(caption.text(), ui::Button::kCaptionStyle).height - 0.01f)
            << caption.text();
    }
    Locallanguage::choose(LanguageType::English);
}

TEST(LuckyDraw, OffersByLevelVipAndKeys) {
    using enum DrawKind;
    using enum DrawOffer;
    // A flag of `true` rules out the free draw; then one key is enough for a normal draw. A super
    // draw is locked at level 14 even with VIP 9 and 9 keys. At level 15, VIP 5 gets it free,
    // while VIP 4 with 2 keys has to buy more.
    const struct {
        DrawKind kind;
        Drawer drawer;
        DrawOffer offer;
    } cases[] = {
        {Normal, {1, 0, 0, false}, Free},    {Normal, {1, 0, 0, true}, BuyKeys}, {Normal, {1, 0, 1, true}, WithKeys},
        {Super, {14, 9, 9, false}, Locked},  {Super, {15, 5, 3, false}, Free},   {Super, {15, 4, 2, false}, BuyKeys},
        {Super, {15, 5, 3, true}, WithKeys},
    };
    // Prints the index of the row that failed.
    for (const auto& row : cases) EXPECT_EQ(drawOffer(row.kind, row.drawer), row.offer) << &row - cases;
}

}  // namespace
}  // namespace game
