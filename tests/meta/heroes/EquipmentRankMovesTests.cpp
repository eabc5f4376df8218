/*
 * Checks the moves that shift ranks between items: merging one item into another, downgrading, and
 * transferring a rank. They share one measure, the copies that an item's ranks cost, here 10, 30
 * and 50 for ranks 1, 2 and 3. Each test sets up items with Built, makes the move through Equip,
 * then compares ranks and copies with that sum. Refused moves are checked too, and must leave the
 * items as they were.
 */
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/heroes/EquipmentFixture.h"

namespace game {
namespace {

/// Ranks cost 10 copies, then 20 each, up to rank 3.
class EquipmentRankMovesTest : public EquipmentFixture {
protected:
    EquipmentRankMovesTest() {
        // The first price is for rank 1; the last one repeats for the ranks beyond the list, so
        // rank 3 costs 10 + 20 + 20 = 50.
        Catalogue->PricesForRank = {10, 20};
        Catalogue->MeleeWeapons.push_back(Knife);
    }

    Ref<EquipmentItemConfig> Knife = MakeItem("Equipment/Knife", EquipmentClass::MeleeWeapon);
};

// The target may be of another class, as the helmet feeding a sword shows. The fodder is worth 5 +
// 30 = 35 copies; two ranks cost 30, and the 5 left cannot pay 20 for a third, so they join the
// sword's own 2.
TEST_F(EquipmentRankMovesTest, AMergeSpendsTheFodderOnTheTargetsRanksAndKeepsTheRestAsCopies) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    const Ref<EquipmentItem> sword = Built(Sword, 0, 2);
    const Ref<EquipmentItem> helmet = Built(Helmet, 2, 5);  // 5 spare and 10 + 20 in its ranks.

    EXPECT_TRUE(Equip().MergeEquipment(sword.Get(), helmet));

    EXPECT_EQ(sword->Rank, 2);
    EXPECT_EQ(sword->Copy, 7);  // 35 paid 10 and 20; its own 2 copies were not spent.
    // The helmet has left the profile; only the sword remains.
    EXPECT_EQ(Equip().Items().size(), 1U);
    const std::vector<engine::Json> merged = analytics->Sent("EquipMerge");
    ASSERT_EQ(merged.size(), 1U);
    EXPECT_EQ(merged[0].Dump(), R"({"Rarity":"Common","TypeOfEquip":"MeleeWeapon","Ranks":2})");
}

// Going from rank 1 to 3 costs 20 + 20 of the 50 copies. The remaining 10 are kept as spare copies
// rather than lost at the cap.
TEST_F(EquipmentRankMovesTest, AMergeStopsAtTheRankCap) {
    const Ref<EquipmentItem> sword = Built(Sword, 1, 0);
    const Ref<EquipmentItem> axe = Built(Axe, 3, 0);  // 50 in its ranks.

    EXPECT_TRUE(Equip().MergeEquipment(sword.Get(), axe));

    EXPECT_EQ(sword->Rank, 3);
    EXPECT_EQ(sword->Copy, 10);
    EXPECT_FALSE(Equip().CanMerge(sword.Get(), Built(Helmet, 0, 0).Get()));  // Nothing more to gain.
}

TEST_F(EquipmentRankMovesTest, MergeCandidatesAreTheWeakestSpareItemsOfTheSameRarity) {
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    const Ref<EquipmentItem> axe = Built(Axe, 2, 0);
    const Ref<EquipmentItem> helmet = Built(Helmet, 0, 1);
    const Ref<EquipmentItem> worn = Built(Knife, 0, 5);
    // Being equipped is what rules the knife out: its rarity matches and it has 5 copies to give.
    Equip().EquipItem(*worn, 0);
    Ref<EquipmentItemConfig> rare = MakeItem("Equipment/Rare", EquipmentClass::Boots);
    rare->Rarity = Rarity::Rare;
    Catalogue->Boots = {rare};
    Built(rare, 0, 0);
    // Made without adding it to the profile, so its rank is no use to the sword.
    const Ref<EquipmentItem> stranger = EquipmentItem::Make(Axe);
    stranger->Rank = 1;
    const Ref<EquipmentItem> parts = EquipmentItem::Make(Axe);

    // Weakest first: the helmet is worth 1 copy, the axe 30 through its two ranks.
    EXPECT_EQ(Equip().GetMergeCandidates(sword.Get()), (std::vector<Ref<EquipmentItem>>{helmet, axe}));
    // An item that has an unlocked skin is not offered as fodder.
    axe->Skins = {1};
    EXPECT_EQ(Equip().GetMergeCandidates(sword.Get()), (std::vector<Ref<EquipmentItem>>{helmet}));
    helmet->Copy = 0;
    EXPECT_TRUE(Equip().GetMergeCandidates(sword.Get()).empty());  // It would be lost for nothing.
    EXPECT_FALSE(Equip().CanMerge(sword.Get(), sword.Get()));
    EXPECT_FALSE(Equip().CanMerge(sword.Get(), stranger.Get()));
    EXPECT_FALSE(Equip().CanMerge(sword.Get(), parts.Get()));
    EXPECT_FALSE(Equip().MergeEquipment(sword.Get(), worn));
    // The sword, axe, helmet, knife and rare boots are still there: the refused merge consumed
    // nothing, and the two items from Make never joined the profile.
    EXPECT_EQ(Equip().Items().size(), 5U);
    EXPECT_EQ(sword->Rank, 0);
}

// The refund is complete: 50 copies from three ranks plus the 4 already spare make 54.
TEST_F(EquipmentRankMovesTest, ADowngradeTurnsTheCopiesOfItsRanksBackIntoSpareCopies) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    const Ref<EquipmentItem> sword = Built(Sword, 3, 4);

    EXPECT_TRUE(Equip().DowngradeEquipment(sword.Get()));

    EXPECT_EQ(sword->Rank, 0);
    EXPECT_EQ(sword->Copy, 54);
    EXPECT_EQ(Wallet().GetResourceCount(Material.Get()), 0);  // Copies of one item never become material.
    EXPECT_FALSE(Equip().DowngradeEquipment(sword.Get()));    // Rank 0 holds nothing.
    EXPECT_EQ(sword->Copy, 54);
    const Ref<EquipmentItem> stranger = EquipmentItem::Make(Axe);
    stranger->Rank = 2;
    EXPECT_FALSE(Equip().DowngradeEquipment(stranger.Get()));
    EXPECT_EQ(stranger->Rank, 2);
    // Three calls, one event: the two refused downgrades are not reported.
    ASSERT_EQ(analytics->Sent("EquipDowngrade").size(), 1U);
}

// The target comes first in the call, the source second. Only the class has to match, so a common
// sword can pass its ranks to a rare axe.
TEST_F(EquipmentRankMovesTest, ATransferMovesTheRanksToAnotherItemOfTheSameClass) {
    const Ref<EquipmentItem> sword = Built(Sword, 2, 3);
    Axe->Rarity = Rarity::Rare;  // Ranks cost the same at every rarity.
    const Ref<EquipmentItem> axe = Built(Axe, 0, 1);
    const Ref<EquipmentItem> helmet = Built(Helmet, 0, 0);

    EXPECT_FALSE(Equip().TransferRank(helmet.Get(), sword.Get()));  // Another class.
    EXPECT_TRUE(Equip().TransferRank(axe.Get(), sword.Get()));

    EXPECT_EQ(axe->Rank, 2);
    EXPECT_EQ(axe->Copy, 1);
    EXPECT_EQ(sword->Rank, 0);
    EXPECT_EQ(sword->Copy, 3);                                   // Its spare copies stay its own.
    EXPECT_FALSE(Equip().TransferRank(axe.Get(), sword.Get()));  // Nothing left to move.
    axe->Rank = 3;
    sword->Rank = 1;
    EXPECT_FALSE(Equip().CanTransferRank(axe.Get(), sword.Get()));  // At the cap.
    const Ref<EquipmentItem> stranger = EquipmentItem::Make(Axe);
    stranger->Rank = 2;
    // The sword is below the cap and the classes match, so the refusal comes from the source not
    // being in the profile.
    EXPECT_FALSE(Equip().TransferRank(sword.Get(), stranger.Get()));
    EXPECT_EQ(stranger->Rank, 2);
}

}
}
