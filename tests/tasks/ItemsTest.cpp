#include <algorithm>

#include <gtest/gtest.h>

#include "shell/GameConfigData.h"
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
            EXPECT_GT(tables.getFixedGoodData(item.type, item.code).propertyB, 0) << item.key();
            EXPECT_EQ(std::ranges::count(boostsOf(item), kind), 1) << item.key();
        }
    }
    EXPECT_EQ(boostsOf({GoodsType::Resource, 1}).size(), 5u);
    EXPECT_TRUE(boostsOf(warehouseItems(GainType::IronOutput).back()).empty());
    EXPECT_TRUE(boostItems(GainType{10}).empty());
}

TEST(LuckyDraw, OffersByLevelVipAndKeys) {
    using enum DrawKind;
    using enum DrawOffer;
    const struct {
        DrawKind kind;
        Drawer drawer;
        DrawOffer offer;
    } cases[] = {
        {Normal, {1, 0, 0, false}, Free},    {Normal, {1, 0, 0, true}, BuyKeys}, {Normal, {1, 0, 1, true}, WithKeys},
        {Super, {14, 9, 9, false}, Locked},  {Super, {15, 5, 3, false}, Free},   {Super, {15, 4, 2, false}, BuyKeys},
        {Super, {15, 5, 3, true}, WithKeys},
    };
    for (const auto& row : cases) EXPECT_EQ(drawOffer(row.kind, row.drawer), row.offer) << &row - cases;
}

}  // namespace
}  // namespace game
