/*
 * Checks the limits of what the hero can carry and how the load is paid out. A drop is offered to
 * the inventory's gate, whose answer says whether it may be picked up. Cash and weight are kept in
 * the event profile until a deposit moves the cash to the balance, while coins skip the load and
 * count at once. A loot entry's totals are checked apart from the inventory.
 */
#include "battle/units/effects/Drop.h"
#include "modes/virus_lab/objects/loot/VirusLabCashDropItemConfig.h"
#include "modes/virus_lab/objects/loot/VirusLabCoinsDropItemConfig.h"
#include "modes/virus_lab/objects/loot/VirusLabInventory.h"
#include "modes/virus_lab/objects/loot/VirusLabLootEntry.h"
#include "modes/virus_lab/objects/loot/VirusLabProfileFixture.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// An inventory of 20 by weight over a running event, and a drop on the floor to offer its gate.
class VirusLabInventoryTest : public EngineTest, public VirusLabProfileFixture {
protected:
    Ref<VirusLabInventory> Inventory = New<VirusLabInventory>();
    Handle<Drop> Floor;
    int Changes = 0;

    void SetUp() override {
        // The capacity has to be in the configuration before the event starts, as the profile is
        // made from it.
        Event->InventoryCapacity = 20;
        StartEvent();
        Floor = SpawnWith<Drop>(R"({ "Drop": {} })");
        Inventory->OnChanged.Add([this] { ++Changes; });
    }

    // One drop on the floor is used again for every offer, with a new item put into it each time.
    bool OfferCash(int amount, int weight) {
        Floor->Item = VirusLabCashDropItemConfig::CreateRuntime(VirusLabCashDropItemConfig(), amount, weight);
        return Inventory->HandleCollectGate(*Floor);
    }
};

TEST_F(VirusLabInventoryTest, CapacityAndBoostedCashRoundHalfToEven) {
    // The bonuses add up, so the totals are 0, 2.5 and 3.5. The capacity is 22.5, rounded to 22,
    // and then 23.5, rounded to 24. Rounding halves up would make the first of these 23.
    const std::vector<std::pair<float, int>> capacities = {{0.0f, 20}, {2.5f, 22}, {1.0f, 24}};
    for (const auto& [bonus, capacity] : capacities) {
        Inventory->AddCapacity(bonus);
        EXPECT_EQ(Inventory->Capacity(), capacity) << Inventory->CapacityBonus;
    }

    Inventory->AddCashPercent(25.0f);
    EXPECT_EQ(Inventory->GetBoostedCash(100), 125);
    // Percents add up as well: 25 + 25 gives a factor of 1.5, where multiplying them would give
    // 1.5625.
    Inventory->AddCashPercent(25.0f);
    EXPECT_EQ(Inventory->GetBoostedCash(3), 4) << "4.5 rounds to 4";
    EXPECT_EQ(Inventory->GetBoostedCash(5), 8) << "7.5 rounds to 8";
    EXPECT_FLOAT_EQ(Inventory->CashLootMultiplier(), 1.5f);
}

TEST_F(VirusLabInventoryTest, TheLastPickUpFillsToCapacityAndTheNextStaysOnTheFloor) {
    // One unit of weight is free. The gate takes a drop of weight 3 all the same, since it refuses
    // only when the inventory is already full, and 19 + 3 = 22 is cut to 20.
    VirusLab().SetInventory(500, 19);

    EXPECT_TRUE(OfferCash(100, 3));
    EXPECT_EQ(Inventory->Weight(), 20) << "the weight is capped at the capacity";
    EXPECT_EQ(Inventory->Cash(), 600) << "the whole cash of the last pick-up counts";
    EXPECT_TRUE(Inventory->IsFull());
    EXPECT_EQ(Changes, 1);

    EXPECT_FALSE(OfferCash(100, 1));
    EXPECT_EQ(Inventory->Cash(), 600);
    // A refused drop changes nothing, so listeners are not told either.
    EXPECT_EQ(Changes, 1);
}

TEST_F(VirusLabInventoryTest, CoinsCountAtOnceAndOtherDropsPass) {
    Floor->Item = VirusLabCoinsDropItemConfig::CreateRuntime(VirusLabCoinsDropItemConfig(), 3);
    const int coins = VirusLab().Coins();
    VirusLab().AddFloorCoins(3);
    EXPECT_TRUE(Inventory->HandleCollectGate(*Floor));
    EXPECT_EQ(VirusLab().Coins(), coins + 3);
    EXPECT_EQ(Inventory->Weight(), 0);

    // A drop without an item is none of the inventory's business, and the gate must let it through
    // without reading the item.
    Floor->Item = nullptr;
    EXPECT_TRUE(Inventory->HandleCollectGate(*Floor));
}

TEST_F(VirusLabInventoryTest, DepositMovesTheCarriedCashEvenWhenOnlyWeightIsCarried) {
    EXPECT_FALSE(Inventory->Deposit()) << "nothing carried";

    VirusLab().SetInventory(240, 4);
    const int cash = VirusLab().Cash();
    EXPECT_TRUE(Inventory->Deposit());
    EXPECT_EQ(VirusLab().Cash(), cash + 240);
    EXPECT_EQ(Inventory->Cash(), 0);
    EXPECT_EQ(Inventory->Weight(), 0);

    // Weight without cash still counts as a load. If only cash were looked at, this weight would
    // stay and go on taking up room.
    VirusLab().SetInventory(0, 2);
    EXPECT_TRUE(Inventory->Deposit());
    EXPECT_EQ(Inventory->Weight(), 0);
    EXPECT_EQ(VirusLab().Cash(), cash + 240);
}

TEST(VirusLabLootEntry, CountsAtLeastOneDrop) {
    // A count of 0 or below is raised to 1, and the totals follow the raised count: for -2 they
    // are 40 cash and weight 2, not negative.
    const std::vector<std::pair<int, int>> cases = {{3, 3}, {1, 1}, {0, 1}, {-2, 1}};
    for (const auto& [dropCount, count] : cases) {
        VirusLabLootEntry loot;
        loot.CashAmount = 40;
        loot.Weight = 2;
        loot.DropCount = dropCount;
        EXPECT_EQ(loot.Count(), count) << dropCount;
        EXPECT_EQ(loot.TotalCash(), 40 * count);
        EXPECT_EQ(loot.TotalWeight(), 2 * count);
    }
}

}
}
