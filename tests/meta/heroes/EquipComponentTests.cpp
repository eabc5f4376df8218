/*
 * Exercises the equipment component on a profile: collecting parts, building, ranking up,
 * equipping, exchanging ranks, server changes, saving and loading, and class levels. An item is
 * one entry with a rank and a count of copies, where rank -1 means parts not yet built and 0 a
 * built item. Building and the first rank each need 10 copies, and material can stand in for
 * missing ones. Most tests set a rank and a stock, call one operation, and check both the item and
 * the wallet, because a refused operation must change neither.
 */
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/heroes/EquipmentFixture.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourceBlueprintConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/IPrice.h"

namespace game {
namespace {

using EquipComponentTest = EquipmentFixture;

TEST_F(EquipComponentTest, AddingCollectsPartsOfOneEntryAndAWholeItemIsBuilt) {
    // Even 0 parts create the entry. Later parts go to the same object, so the returned reference
    // stays current.
    const Ref<EquipmentItem> parts = Equip().AddEquipment(Sword, 0);
    EXPECT_EQ(parts->Rank, -1);
    EXPECT_EQ(parts->Copy, 0);
    EXPECT_EQ(Equip().AddEquipment(Sword, 4), parts);
    EXPECT_EQ(parts->Copy, 4);
    EXPECT_EQ(Equip().AddEquipment(nullptr, 1), nullptr);
    EXPECT_TRUE(TakeError("Add empty config"));

    const Ref<EquipmentItem> whole = Equip().AddFullEquipment(Helmet);
    EXPECT_EQ(whole->Rank, 0);
    EXPECT_EQ(whole->Copy, 0);
    // A second whole item does not make a new entry; it counts as one spare copy of the first. The
    // null config adds nothing, so two entries remain.
    EXPECT_EQ(Equip().AddFullEquipment(Helmet)->Copy, 1);
    EXPECT_EQ(Equip().Items().size(), 2U);
}

TEST_F(EquipComponentTest, BuildingBuysMissingPartsWithMaterialThenBuildsWithTheSpareCopies) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    const Ref<EquipmentItem> item = Equip().AddEquipment(Sword, 9);
    EXPECT_FALSE(Equip().BuildEquipment(item.Get()));  // No material held.
    EXPECT_EQ(item->Copy, 9);

    // One unit of material covers the one part missing from 10. This call returns true for the
    // purchase alone: the copies go from 9 to 10 and the item is still unbuilt.
    Wallet().AddResource(Material.Get(), 1, "Test");
    EXPECT_TRUE(Equip().BuildEquipment(item.Get()));
    EXPECT_EQ(item->Copy, 10);
    EXPECT_EQ(Wallet().GetResourceCount(Material.Get()), 0);

    // Now nothing is missing, so the call builds: 10 of the 12 copies are used and 2 stay as
    // spares.
    item->Copy = 12;
    EXPECT_TRUE(Equip().BuildEquipment(item.Get()));
    EXPECT_EQ(item->Rank, 0);
    EXPECT_EQ(item->Copy, 2);
    EXPECT_FALSE(Equip().BuildEquipment(item.Get()));
    // Two calls returned true but only one event was sent: buying a part does not count as getting
    // a new item.
    const std::vector<engine::Json> built = analytics->Sent("GetNewEquip");
    ASSERT_EQ(built.size(), 1U);
    EXPECT_EQ(built[0].Dump(), R"({"Rarity":"Common","Type":"MeleeWeapon"})");
}

TEST_F(EquipComponentTest, RankUpgradeTakesCopiesFirstThenMaterial) {
    const Ref<EquipmentItem> item = Built(Sword, 0, 3);
    Wallet().AddResource(Material.Get(), 4, "Test");
    EXPECT_FALSE(Equip().UpgradeEquipmentRank(item.Get()));  // 3 + 4 < 10: nothing is taken.
    EXPECT_EQ(item->Copy, 3);
    EXPECT_EQ(Wallet().GetResourceCount(Material.Get()), 4);

    // Material is now 4 + 5 = 9. The rank costs 10: all 3 copies go first, then 7 material, which
    // leaves 2.
    Wallet().AddResource(Material.Get(), 5, "Test");
    EXPECT_TRUE(Equip().UpgradeEquipmentRank(item.Get()));
    EXPECT_EQ(item->Rank, 1);
    EXPECT_EQ(item->Copy, 0);
    EXPECT_EQ(Wallet().GetResourceCount(Material.Get()), 2);
}

TEST_F(EquipComponentTest, RankUpgradeToTheMaximumStopsAtTheRankCap) {
    // 100 copies would pay for ten ranks at 10 each. Three are bought for 30, so the 70 left over
    // show that the cap ended the climb and not the stock.
    const Ref<EquipmentItem> item = Built(Sword, 0, 100);
    EXPECT_TRUE(Equip().UpgradeEquipmentRankMax(item.Get()));
    EXPECT_EQ(item->Rank, 3);
    EXPECT_EQ(item->Copy, 70);
    EXPECT_FALSE(Equip().CanUpgradeEquipmentRank(item.Get()));
}

TEST_F(EquipComponentTest, RankPricesShowCopiesAndTheMaterialForTheRest) {
    Wallet().AddResource(Material.Get(), 20, "Test");
    struct Case {
        int32_t Copies;
        int32_t Material;
        std::vector<int32_t> Amounts;
    };
    // Enough copies give one price of 10, no copies give 10 in material, and 4 copies with enough
    // material split into 4 and 6. With 4 copies and 2 material the split could not be paid, so a
    // single full price is shown.
    for (const Case& test : {Case{12, 20, {10}}, Case{0, 20, {10}}, Case{4, 20, {4, 6}}, Case{4, 2, {10}}}) {
        // Adding the difference sets the stock to the wanted amount; for the last case it is 2 -
        // 20 = -18.
        Wallet().AddResource(Material.Get(), test.Material - Wallet().GetResourceCount(Material.Get()), "Test");
        const Ref<EquipmentItem> item = Built(Sword, 0, test.Copies);
        std::vector<int32_t> amounts;
        for (const Ref<IPriceWithAmount>& price : Equip().GetUpgradeEquipmentRankPrices(*item)) {
            amounts.push_back(price->Amount());
        }
        EXPECT_EQ(amounts, test.Amounts) << "copies " << test.Copies << ", material " << test.Material;
    }
}

TEST_F(EquipComponentTest, EquippingLeavesOneItemASlot) {
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    const Ref<EquipmentItem> axe = Built(Axe, 0, 0);
    int changes = 0;
    Equip().OnHeroEquipmentChanged.Add([&] { ++changes; });

    Equip().EquipItem(*sword, 0);
    // The axe takes the slot and pushes the sword out to slot -1. This raises one change, not two,
    // so with the Unequip below the count ends at 3.
    Equip().EquipItem(*axe, 0);
    EXPECT_EQ(sword->Slot, -1);
    EXPECT_EQ(Equip().GetEquipmentAtSlot(0), axe);
    Equip().Unequip(*axe);
    EXPECT_TRUE(Equip().IsSlotForItemEmpty(EquipmentClass::MeleeWeapon));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Equip().GetItemToEquip(false), sword);
}

TEST_F(EquipComponentTest, StarExchangeSwapsRanksOfOwnedItemsOnly) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    const Ref<EquipmentItem> sword = Built(Sword, 7, 0);
    const Ref<EquipmentItem> axe = Built(Axe, 2, 0);
    // Made but never added to the component, so the player does not own it and the exchange must
    // refuse it.
    const Ref<EquipmentItem> stranger = EquipmentItem::Make(Axe);
    stranger->Rank = 20;
    Wallet().AddResource(Currency.Get(), 10, "Test");

    EXPECT_FALSE(Equip().SwapRank(sword.Get(), stranger.Get()));
    EXPECT_EQ(sword->Rank, 7);
    EXPECT_TRUE(Equip().SwapRank(sword.Get(), axe.Get()));
    EXPECT_EQ(sword->Rank, 2);
    EXPECT_EQ(axe->Rank, 7);
    // An exchange costs 5 here. With 5 left of 10, the refused attempt took nothing.
    EXPECT_EQ(Wallet().GetResourceCount(Currency.Get()), 5);
    const std::vector<engine::Json> swapped = analytics->Sent("EquipStarExchange");
    ASSERT_EQ(swapped.size(), 1U);
    EXPECT_EQ(swapped[0].Dump(), R"({"Rarity":"Common","TypeOfEquip":"MeleeWeapon"})");
}

TEST_F(EquipComponentTest, ServerChangeReplacesItemsOfTheSameName) {
    Built(Sword, 1, 0);
    const Ref<EquipmentItem> helmet = Built(Helmet, 0, 0);
    Ref<EquipmentItem> replacement = EquipmentItem::Make(Sword);
    replacement->Rank = 9;

    // The old sword is dropped and the new one added at the end, which moves the helmet to index
    // 0. Items whose names are not in the change stay.
    Equip().ApplyServerChange({replacement});
    ASSERT_EQ(Equip().Items().size(), 2U);
    EXPECT_EQ(Equip().Items()[0], helmet);
    EXPECT_EQ(Equip().GetEquipment(Sword.Get())->Rank, 9);
}

TEST_F(EquipComponentTest, ItemsComeBackByNameAfterALoadAndRenamedItemsFindTheirNewAsset) {
    Built(Sword, 4, 2);
    const Ref<EquipmentItem> old = EquipmentItem::Make(Helmet);
    // Stands for an item saved under an earlier name. The catalogue's rename list leads it to the
    // helmet on load, and the item then takes the helmet's current id.
    old->Name = "OldCap";
    Catalogue->ItemRenames = {{.OldName = "OldCap", .Item = Helmet}};
    Equip().ApplyServerChange({old});

    const Json saved = Profile->Save().ToJson();
    const Ref<PlayerProfile> reloaded =
        New<PlayerProfile>("Local", ProfileModel::FromJson(saved), ProfileConfigs{Resources, Catalogue});
    reloaded->Load();
    const Ref<EquipmentItem> sword = reloaded->Equip().GetEquipment(Sword.Get());
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->Rank, 4);
    EXPECT_EQ(sword->Copy, 2);
    ASSERT_TRUE(reloaded->Equip().GetEquipment(Helmet.Get()));
    EXPECT_EQ(reloaded->Equip().GetEquipment(Helmet.Get())->Name, Helmet->Id());
}

TEST_F(EquipComponentTest, AnItemOfARemovedAssetWearsTheFirstMeleeWeaponAndKeepsItsNameForTheNextSave) {
    // No asset and no rename matches this name, so Config falls back to the first melee weapon,
    // the sword. The item's own name is left alone, and the next save still writes it.
    const Ref<EquipmentItem> gone = EquipmentItem::Make(Helmet);
    gone->Name = "Gone";
    gone->Rank = 2;
    Equip().ApplyServerChange({gone});
    const Json saved = Profile->Save().ToJson();

    const Ref<PlayerProfile> reloaded =
        New<PlayerProfile>("Local", ProfileModel::FromJson(saved), ProfileConfigs{Resources, Catalogue});
    reloaded->Load();
    ASSERT_EQ(reloaded->Equip().Items().size(), 1u);
    const Ref<EquipmentItem> item = reloaded->Equip().Items()[0];
    EXPECT_EQ(item->Config(*Catalogue), Sword);
    // The repeated call returns the same replacement without logging again; the second TakeError
    // below checks this.
    EXPECT_EQ(item->Config(*Catalogue), Sword);
    EXPECT_TRUE(TakeError("Replace Gone with Sword"));
    EXPECT_FALSE(TakeError("Replace Gone")) << "once";
    EXPECT_EQ(item->Name, "Gone");
    EXPECT_NE(reloaded->Save().ToJson().Dump().find("\"Gone\""), std::string::npos);

    // Unlike the fallback, setting a config explicitly rewrites the name, and null clears it.
    item->SetConfig(nullptr);
    EXPECT_EQ(item->Name, "");
}

TEST_F(EquipComponentTest, AnalyticsCountBuiltItemsAndAverageTheirStarsToAFifth) {
    Built(Sword, 1, 0);
    Built(Axe, 2, 0);
    Built(Helmet, 4, 0);
    Equip().AddEquipment(Sword, 3);  // Parts of an item already built add to its copies.
    engine::OrderedMap<std::string, Json> data;
    Equip().FillAnalyticsData(data);

    EXPECT_EQ(data["ItemsCommon"].AsInteger(), 3);
    EXPECT_FLOAT_EQ(data["AvgCommonStars"].AsFloat(), 2.4F);  // 7 / 0.2 / 3 = 11.67, rounded to 12 fifths.
    // With no rare items there is nothing to average, so the key is left out instead of being
    // written as 0.
    EXPECT_FALSE(data.Contains("AvgRareStars"));
    EXPECT_EQ(data["ItemsRare"].AsInteger(), 0);
    EXPECT_EQ(data["ItemsAvgLevel"].AsInteger(), 0);
}

TEST_F(EquipComponentTest, ANewSaveWearsItsStartItemsAndHasEveryClassAtLevelOne) {
    // The start save differs from an empty model: its items are already built and worn, and each
    // of the six classes begins at level 1 instead of 0.
    PlayerProfileContainer::StartConfig start;
    start.Items = {{.Item = Sword, .Slot = 0}};
    const Ref<PlayerProfile> fresh =
        New<PlayerProfile>("Local", start.GetInitSave(), ProfileConfigs{Resources, Catalogue});
    fresh->Load();

    ASSERT_EQ(fresh->Equip().Items().size(), 1U);
    EXPECT_EQ(fresh->Equip().GetEquipmentAtSlot(0)->Rank, 0);
    EXPECT_EQ(fresh->Equip().ClassLevels(), std::vector<int32_t>(6, 1));
}

}
}

namespace game {
namespace {

/// The equipment fixture with a class blueprint and the shared one in the wallet, its profile the current player's,
/// whom prices act on.
class ClassLevelTest : public EquipmentFixture {
protected:
    ClassLevelTest() {
        Melee->SetAssetPath("Resources/BlueprintMelee");
        Melee->Class = EquipmentClass::MeleeWeapon;
        Shared->SetAssetPath("Resources/BlueprintAny");
        Shared->Class = EquipmentClass::None;
        Resources->Resources.push_back(Melee);
        Resources->Resources.push_back(Shared);
        // The blueprints must be in the resource list before this call and before the new profile
        // is built over it. That profile replaces the fixture's own.
        Resources->InitResources();
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Resources, Catalogue});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    ~ClassLevelTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    Ref<MetaResourceBlueprintConfig> Melee = New<MetaResourceBlueprintConfig>();
    Ref<MetaResourceBlueprintConfig> Shared = New<MetaResourceBlueprintConfig>();
};

TEST_F(ClassLevelTest, RaisingAClassToTheMaximumSpendsWhatIsHeld) {
    Catalogue->LevelUpgrades = {.BaseBlueprintPrice = 2, .StepBlueprintPrice = 1, .GoldBaseBlueprintPrice = 1};
    Wallet().AddResource(Shared.Get(), 1, "Test");
    Wallet().AddResource(Melee.Get(), 5, "Test");  // Level 0 → 1 costs 1 shared, 1 → 2 costs 2, 2 → 3 costs 3.

    // The 5 class blueprints are used up exactly as 2 + 3, so the climb ends at level 3 for lack
    // of stock, and one more upgrade fails.
    EXPECT_TRUE(Equip().UpgradeEquipmentLevelMax(EquipmentClass::MeleeWeapon));
    EXPECT_EQ(Equip().GetLevel(EquipmentClass::MeleeWeapon), 3);
    EXPECT_EQ(Wallet().GetResourceCount(Melee.Get()), 0);
    EXPECT_FALSE(Equip().UpgradeEquipmentLevel(EquipmentClass::MeleeWeapon));
}

TEST_F(ClassLevelTest, AClassLevelThatCostsNothingIsRaisedOnceAtATime) {
    // Empty settings make each level free. A climb that went on while it could pay would have no
    // end, so the maximum upgrade stops after one level.
    Catalogue->LevelUpgrades = {};
    EXPECT_TRUE(Equip().UpgradeEquipmentLevelMax(EquipmentClass::Helmet));
    EXPECT_EQ(Equip().GetLevel(EquipmentClass::Helmet), 1);
}

}
}
