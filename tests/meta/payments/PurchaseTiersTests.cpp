/*
 * Pins down the table that links price tiers, store product ids and prices. Positive tiers are
 * whole units and negative ones cents; a tier without a product of its own is mapped to one that
 * has it, and 0 means no tier. The last test covers the mark that validates tier fields in
 * configs.
 */
#include "meta/payments/PurchaseTiers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace game {
namespace {

TEST(PurchaseTiers, ProductIdsFollowTheTierCases) {
    // Cent tiers split between -48 and -49. Whole tiers above 100 fall to the step of 50 below
    // them, so 180 gives 150, and 5000 stops at 300.
    const std::pair<int32_t, const char*> cases[] = {
        {-30, "com.tamvu.t030"}, {-50, "com.tamvu.t050"},  {-1, "com.tamvu.t030"},  {-48, "com.tamvu.t030"},
        {-49, "com.tamvu.t050"}, {-100, "com.tamvu.t050"}, {7, "com.tamvu.t7"},     {100, "com.tamvu.t100"},
        {149, "com.tamvu.t100"}, {180, "com.tamvu.t150"},  {299, "com.tamvu.t250"}, {5000, "com.tamvu.t300"},
    };
    for (const auto& [tier, id] : cases) {
        EXPECT_EQ(PurchaseTiers::GetProductId(tier), id) << tier;
    }
}

TEST(PurchaseTiers, TierIsReadBackFromAProductIdOrIsZero) {
    // The whole id has to fit: a wrong prefix, a missing number or trailing text as in "t5x" gives
    // 0. The leading zero separates cents from units, so "t030" is -30 and "t300" is 300.
    const std::pair<const char*, int32_t> cases[] = {
        {"com.tamvu.t030", -30}, {"com.tamvu.t050", -50}, {"com.tamvu.t7", 7}, {"com.tamvu.t300", 300},
        {"com.tamvu.r1", 0},     {"com.tamvu.tx", 0},     {"com.tamvu.t", 0},  {"", 0},
        {"com.tamvu.t5x", 0},    {"other.t5", 0},
    };
    for (const auto& [id, tier] : cases) {
        EXPECT_EQ(PurchaseTiers::TierFromProductId(id), tier) << id;
    }
}

TEST(PurchaseTiers, CatalogueHoldsEveryTierProductOnceInOrder) {
    const auto& ids = PurchaseTiers::AllProductIds();
    // 100 single tiers, the four steps 150, 200, 250 and 300, and two cent products make 106. Up
    // to 100 a tier sits at index tier - 1, and the cents come last.
    ASSERT_EQ(ids.size(), 106u);
    EXPECT_EQ(ids.front(), "com.tamvu.t1");
    EXPECT_EQ(ids[99], "com.tamvu.t100");
    EXPECT_EQ(ids[100], "com.tamvu.t150");
    EXPECT_EQ(ids[104], "com.tamvu.t050");
    EXPECT_EQ(ids[105], "com.tamvu.t030");
    for (const std::string& id : ids) {
        EXPECT_EQ(PurchaseTiers::GetProductId(PurchaseTiers::TierFromProductId(id)), id);
    }
    EXPECT_FALSE(PurchaseTiers::IsRegistered(0));
    // 101, 260 and 99999 have no product of their own but count as registered, since they map to
    // one that exists.
    for (int32_t tier : {-50, -30, -1, 1, 55, 100, 101, 260, 99999}) {
        EXPECT_TRUE(PurchaseTiers::IsRegistered(tier)) << tier;
    }
}

TEST(PurchaseTiers, RewardProductsAreKnownByTheirPrefix) {
    EXPECT_EQ(PurchaseTiers::RewardProductIds(), (std::vector<std::string>{"com.tamvu.r1", "com.tamvu.r2"}));
    EXPECT_TRUE(PurchaseTiers::IsRewardProduct("com.tamvu.r2"));
    EXPECT_FALSE(PurchaseTiers::IsRewardProduct(""));
    EXPECT_FALSE(PurchaseTiers::IsRewardProduct("com.tamvu.t1"));
}

TEST(PurchaseTiers, PricesAndChargedTiers) {
    // The columns are tier, price and charged tier. Price and charge follow the mapped product:
    // 299 costs 250 and is charged as tier 250, and -7 becomes -30.
    const std::tuple<int32_t, float, int32_t> cases[] = {
        {-30, 0.3f, -30}, {-50, 0.5f, -50}, {-7, 0.3f, -30}, {-60, 0.5f, -50}, {0, 0.0f, 0},
        {42, 42.0f, 42},  {250, 250, 250},  {299, 250, 250}, {149, 100, 100},  {4000, 300, 300},
    };
    for (const auto& [tier, price, charged] : cases) {
        EXPECT_FLOAT_EQ(PurchaseTiers::GetTierPrice(tier), price) << tier;
        EXPECT_EQ(PurchaseTiers::GetChargedTier(tier), charged) << tier;
    }
}

TEST(PurchaseTiers, NearestTierRoundsHalvesToEvenAndStaysInTheCatalogue) {
    const float infinity = std::numeric_limits<float>::infinity();
    // Above 100 the price is rounded in steps of 50 with halves to even: 125 / 50 = 2.5 gives 100,
    // 175 / 50 = 3.5 gives 200 and 225 / 50 = 4.5 gives 200. Negative and NaN prices end at the
    // lowest tier, infinity at the highest.
    const std::pair<float, int32_t> cases[] = {
        {0.39f, -30},  {0.4f, -50},  {0.74f, -50},    {0.75f, 1},           {2.5f, 2},
        {3.5f, 4},     {99.5f, 100}, {100.4f, 100},   {120, 100},           {125, 100},
        {125.1f, 150}, {126, 150},   {175, 200},      {225, 200},           {275, 300},
        {1000, 300},   {-5, -30},    {infinity, 300}, {std::nanf(""), -30},
    };
    for (const auto& [price, tier] : cases) {
        EXPECT_EQ(PurchaseTiers::NearestTier(price), tier) << price;
    }
}

TEST(PurchaseTiers, TierMarkChecksZeroAndItsSiblings) {
    // Check returns an error text, so an empty string means that the tier is valid. Zero passes
    // only when the first field allows it.
    EXPECT_NE(PriceTierAttribute{}.Check(0), "");
    EXPECT_EQ((PriceTierAttribute{true, "", ""}.Check(0)), "");
    const PriceTierAttribute previous{true, "PriceTier", ""};
    // The second argument is the previous tier: 10 after 5 is accepted, 5 after 10 is not.
    EXPECT_EQ(previous.Check(10, 5), "");
    EXPECT_NE(previous.Check(5, 10), "");
    const PriceTierAttribute sale{false, "", "Tier"};
    // The third argument is the regular tier that a sale has to undercut. -30 is thirty cents and
    // so cheaper than 2, while 3 is dearer.
    EXPECT_EQ(sale.Check(-30, 0, 2), "");
    EXPECT_NE(sale.Check(3, 0, 2), "");
}

}
}
