/*
 * Tests the player's wallet, which keeps balances of gold, gems and named resources next to a
 * ledger of what was received and consumed. Grants arrive through the Add methods or
 * CollectRewards, and spending goes through the Substract methods, which report success. What is
 * held plus what was consumed must not exceed what was received, or the player counts as a
 * cheater. Some tests reach into the saved Model to change balances behind the wallet's back. In a
 * save, each resource dictionary is a pair of parallel key and value lists.
 */
#include "meta/analytics/AnalyticsConfig.h"
#include "meta/heroes/ResourceEquipmentItem.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/WalletFixture.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourceMythicChestConfig.h"

#include <limits>

namespace game {
namespace {

using ResourcesComponentTest = WalletFixture;

TEST_F(ResourcesComponentTest, GoldAndGemsKeepTheirLedgerBalanced) {
    Wallet().AddGold(120, "Test");
    // A negative gold grant lowers the balance without counting as consumption. 120 - 50 - 30
    // leaves 40, while GoldConsumed shows only the 30 that were spent.
    Wallet().AddGold(-50, "Test");
    EXPECT_TRUE(Wallet().SubstractGold(30, "Test"));
    Wallet().AddGems(10, "Test");
    EXPECT_TRUE(Wallet().SubstractGems(4, "Test"));

    EXPECT_EQ(Wallet().Gold(), 40);
    EXPECT_EQ(Wallet().GoldConsumed(), 30);
    EXPECT_EQ(Wallet().Gems(), 6);
    EXPECT_TRUE(Wallet().IsValidGoldConsumption());
    EXPECT_TRUE(Wallet().IsValidGemsConsumption());
    EXPECT_FALSE(Wallet().IsCheater());
}

TEST_F(ResourcesComponentTest, ANewSaveStartsWithTheConfiguredWalletAsReceived) {
    // The starting amounts must be in the ledger as received as well. Otherwise 100 gold held
    // against nothing received would mark a new player as a cheater.
    const PlayerProfileContainer::StartConfig start{.Gold = 100, .Gems = 20};
    const Ref<PlayerProfile> fresh = New<PlayerProfile>("Local", start.GetInitSave(), ProfileConfigs{Config});
    fresh->Load();

    EXPECT_EQ(fresh->Resources().Gold(), 100);
    EXPECT_EQ(fresh->Resources().Gems(), 20);
    EXPECT_FALSE(fresh->Resources().IsCheater());
}

TEST_F(ResourcesComponentTest, SpendingMoreThanHeldTakesNothing) {
    Wallet().AddGold(30, "Test");
    Wallet().AddResource(Tickets.Get(), 30, "Test");

    // Spending is all or nothing: a price of 100 against 30 held returns false and moves neither
    // the balance nor the consumed total.
    EXPECT_FALSE(Wallet().SubstractGold(100, "Test"));
    EXPECT_FALSE(Wallet().SubstractGems(1, "Test"));
    EXPECT_FALSE(Wallet().SubstractResource(Tickets.Get(), 100, "Test"));
    EXPECT_EQ(Wallet().Gold(), 30);
    EXPECT_EQ(Wallet().GoldConsumed(), 0);
    EXPECT_EQ(Wallet().GetResourceCount(Tickets.Get()), 30);
}

TEST_F(ResourcesComponentTest, ANegativePriceIsRefusedAndPaysNothing) {
    Wallet().AddGold(10, "Test");
    Wallet().AddGems(10, "Test");
    Wallet().AddResource(Tickets.Get(), 10, "Test");

    // Subtracting a negative price would pay the player: 10 - (-500) = 510. The call is refused
    // with an error and the balance stays at 10.
    EXPECT_FALSE(Wallet().SubstractGold(-500, "Shop"));
    EXPECT_FALSE(Wallet().SubstractGems(-500, "Shop"));
    EXPECT_FALSE(Wallet().SubstractResource(Tickets.Get(), -500, "Shop"));

    EXPECT_EQ(Wallet().Gold(), 10);
    EXPECT_EQ(Wallet().Gems(), 10);
    EXPECT_EQ(Wallet().GetResourceCount(Tickets.Get()), 10);
    EXPECT_TRUE(TakeError("Refused to spend a negative amount of gold"));
    EXPECT_TRUE(TakeError("Refused to spend a negative amount of gems"));
    EXPECT_TRUE(TakeError("Refused to spend a negative amount of Tickets"));
}

TEST_F(ResourcesComponentTest, BalancesStopAtTheirLimitsInsteadOfWrapping) {
    constexpr int most = std::numeric_limits<int>::max();
    Wallet().AddGems(most, "Test");
    // Gems and resources are held at the largest int, so a second grant changes nothing and does
    // not wrap to a negative balance.
    Wallet().AddGems(most, "Test");
    Wallet().AddResource(Tickets.Get(), most, "Test");
    Wallet().AddResource(Tickets.Get(), 5, "Test");
    for (int grant = 0; grant < 3; ++grant) {
        Wallet().AddGold(most, "Test");
    }

    EXPECT_EQ(Wallet().Gems(), most);
    EXPECT_EQ(Wallet().GetResourceCount(Tickets.Get()), most);
    // Gold goes beyond the range of int, here to 6442450941. The operand is widened before the
    // multiplication, because 3 * most in plain int would overflow.
    EXPECT_EQ(Wallet().Gold(), 3 * std::int64_t{most});
    // What a full balance could not take was never received, so the ledger still agrees.
    EXPECT_FALSE(Wallet().IsCheater());
    EXPECT_TRUE(Wallet().SubstractGems(most, "Test"));
    EXPECT_EQ(Wallet().Gems(), 0);
}

TEST_F(ResourcesComponentTest, TakingAwayAResourceStopsAtZero) {
    Wallet().AddResource(Dice.Get(), 4, "Test");
    // Only the 4 Dice held can be taken. The ledger books 4 as consumed and not 10, so 0 held + 4
    // consumed still equals 4 received.
    Wallet().AddResource(Dice.Get(), -10, "Test");

    EXPECT_EQ(Wallet().GetResourceCount(Dice.Get()), 0);
    const ResourcesComponent::Model& data = static_cast<ResourcesComponent::Model&>(*Wallet().SavedData());
    EXPECT_EQ(*data.ConsResources.Find("Dice"), 4);
    EXPECT_EQ(*data.RecResources.Find("Dice"), 4);
    EXPECT_TRUE(Wallet().GetResourceExcess().empty());
}

TEST_F(ResourcesComponentTest, EveryResourceChangeIsAnnounced) {
    std::vector<std::string> changed;
    Wallet().OnResourceChanged.Add([&](const std::string& id) { changed.push_back(id); });
    Wallet().AddResource(Dice.Get(), 2, "Test");
    EXPECT_TRUE(Wallet().SubstractResource(Dice.Get(), 2, "Test"));
    // Gold does not raise OnResourceChanged, so the list keeps just the two Dice entries, one for
    // the grant and one for the spending.
    Wallet().AddGold(5, "Test");

    EXPECT_EQ(changed, (std::vector<std::string>{"Dice", "Dice"}));
}

TEST_F(ResourcesComponentTest, TheWalletSurvivesASaveWithItsKeysAndOrder) {
    Wallet().AddGold(250, "Test");
    Wallet().AddGems(7, "Test");
    Wallet().AddResource(Tickets.Get(), 3, "Test");
    Wallet().AddResource(Dice.Get(), 9, "Test");
    EXPECT_TRUE(Wallet().SubstractResource(Tickets.Get(), 1, "Test"));

    const Json saved = Profile->Save().ToJson()["Resources"];
    // Key names and their order are part of the save format, so the whole list is compared and a
    // renamed or moved field fails here.
    EXPECT_EQ(saved.Keys(),
              (std::vector<std::string>{"Gold", "ConsGold", "RecGold", "Gems", "ConsGems", "RecGems",
                                        "SerializedResourcesKeys", "SerializedResourcesValues", "ConsResourcesKeys",
                                        "ConsResourcesValues", "RecResourcesKeys", "RecResourcesValues"}));
    // A key and a value belong together by position. Tickets are at 0 and Dice at 1, which is why
    // value 1 is the 9 Dice.
    EXPECT_EQ(saved["SerializedResourcesKeys"].At(0).AsText(), "Tickets");
    EXPECT_EQ(saved["SerializedResourcesValues"].At(1).AsInteger(), 9);

    const Ref<PlayerProfile> reloaded = Reload();
    ResourcesComponent& wallet = reloaded->Resources();
    EXPECT_EQ(wallet.Gold(), 250);
    EXPECT_EQ(wallet.Gems(), 7);
    EXPECT_EQ(wallet.GetResourceCount(Tickets.Get()), 2);
    EXPECT_EQ(wallet.GetResourceCount(Dice.Get()), 9);
    EXPECT_FALSE(wallet.IsCheater());
}

TEST_F(ResourcesComponentTest, ASavedListPairsOnlyThePositionsBothListsHave) {
    ResourcesComponent::Model model;
    model.SerializedResourcesKeys = {"Tickets", "Dice", "Keys"};
    // There are three keys but only two values. The third key is left out altogether and does not
    // appear with a count of zero.
    model.SerializedResourcesValues = {4, 6};
    model.InitResourceDictionary();

    EXPECT_EQ(model.Resources.size(), 2u);
    EXPECT_EQ(*model.Resources.Find("Dice"), 6);
    EXPECT_FALSE(model.Resources.Contains("Keys"));
}

TEST_F(ResourcesComponentTest, AnOldRecordStartsItsReceivedLedgerFromWhatItHolds) {
    auto& data = static_cast<ResourcesComponent::Model&>(*Wallet().SavedData());
    data.Resources = {{"Tickets", 5}};
    data.ConsResources = {{"Tickets", 2}, {"Dice", 3}};
    // An empty received ledger is what Load takes for an old record. It then fills the ledger with
    // held plus consumed: Tickets 5 + 2 = 7 and Dice 0 + 3 = 3. Without this, old players would
    // seem to hold resources they never received.
    data.RecResources.clear();
    Wallet().Load();

    EXPECT_EQ(*data.RecResources.Find("Tickets"), 7);
    EXPECT_EQ(*data.RecResources.Find("Dice"), 3);
    EXPECT_TRUE(Wallet().GetResourceExcess().empty());

    // The ledger is no longer empty, so this change is not absorbed. 40 held + 3 consumed is more
    // than the 3 received, and Dice is named as the excess.
    data.Resources["Dice"] = 40;
    EXPECT_EQ(Wallet().GetResourceExcess(), "Dice");
    EXPECT_TRUE(Wallet().IsCheater());
}

TEST_F(ResourcesComponentTest, ANewLedgerCountsAsStartedWithTheFirstResource) {
    auto& data = static_cast<ResourcesComponent::Model&>(*Wallet().SavedData());
    // The zero entry for Tickets keeps a new ledger from being empty. The wallet is thus not
    // mistaken for an old record, whose balances would be booked as received.
    EXPECT_EQ(data.RecResources.size(), 1u);
    EXPECT_EQ(*data.RecResources.Find("Tickets"), 0);
}

TEST_F(ResourcesComponentTest, AHandEditedBalanceIsBookedAsReceived) {
    Wallet().AddResource(Tickets.Get(), 5, "Test");
    auto& data = static_cast<ResourcesComponent::Model&>(*Wallet().SavedData());
    // BeforeWrite fills the key and value lists from the dictionaries, so it has to run before a
    // list entry can be edited. The change handler then takes the edited list back into the model.
    data.BeforeWrite();
    data.SerializedResourcesValues[0] = 12;
    data.OnChangedSerializedResourcesKeys();

    // Received follows the edit from 5 to 12, so the new balance causes no excess.
    EXPECT_EQ(*data.RecResources.Find("Tickets"), 12);
    EXPECT_TRUE(Wallet().GetResourceExcess().empty());
}

TEST_F(ResourcesComponentTest, CollectRewardsGrantsEachRewardAndRecordsIt) {
    // An empty list and a null reward both give a null result, so callers must check it before
    // reading the record.
    EXPECT_FALSE(Wallet().CollectRewards(RewardList{}, "Test", true));
    EXPECT_FALSE(Wallet().CollectRewards(Ref<IReward>(), "Test"));

    const Ref<IReward> gold = New<GoldReward>(100);
    const Ref<ReceivedRewards> received = Wallet().CollectRewards(RewardList{gold, New<GemsReward>(3)}, "Test", true);

    ASSERT_TRUE(received);
    EXPECT_EQ(received->Rewards.size(), 2u);
    // The record holds the granted object itself, not a copy, which is why gold can serve as the
    // key for its follow-ups.
    EXPECT_EQ(received->Rewards[0], gold);
    EXPECT_EQ(received->GetAdditionalRewards(gold), nullptr);
    EXPECT_EQ(Wallet().Gold(), 100);
    EXPECT_EQ(Wallet().Gems(), 3);
}

TEST_F(ResourcesComponentTest, MythicChestsGrantTheChosenRewardOncePaid) {
    const Ref<MetaResourceMythicChestConfig> chest = New<MetaResourceMythicChestConfig>();
    chest->SetAssetPath("Resources/MythicChest");
    const Ref<IReward> gold = New<GoldReward>(10);
    chest->Rewards = {gold, New<GemsReward>(5)};
    Config->Resources.push_back(chest);
    Wallet().AddResource(chest.Get(), 4, "Test");

    // Three refusals that cost no chest. The reward must be one of the chest's own objects, so an
    // equal gold reward of 10 is not enough; a count of 0 is rejected; and 5 is more than the 4
    // held.
    EXPECT_FALSE(Wallet().OpenMythicChests(*chest, New<GoldReward>(10), 3));
    EXPECT_FALSE(Wallet().OpenMythicChests(*chest, gold, 0));
    EXPECT_FALSE(Wallet().OpenMythicChests(*chest, gold, 5));
    EXPECT_EQ(Wallet().GetResourceCount(chest.Get()), 4);

    // Three chests give one reward of 3 x 10 = 30. It is a separate object, so the gold configured
    // in the chest stays at 10 for the next opening.
    const Ref<ReceivedRewards> opened = Wallet().OpenMythicChests(*chest, gold, 3);
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->Rewards.size(), 1u);
    EXPECT_EQ(opened->Rewards[0]->Amount(), 30);
    EXPECT_EQ(gold->Amount(), 10);
    // The fourth chest adds 10 to the 30 and brings the count to zero, so the last call below is
    // refused.
    EXPECT_TRUE(Wallet().OpenMythicChest(*chest, gold));
    EXPECT_EQ(Wallet().Gold(), 40);
    EXPECT_EQ(Wallet().GetResourceCount(chest.Get()), 0);
    EXPECT_FALSE(Wallet().OpenMythicChest(*chest, gold));
}

TEST_F(ResourcesComponentTest, InventoryListsOnlyWhatIsShownAndHeld) {
    Tickets->ShowInInventory = true;
    Dice->ShowInInventory = true;
    Config->ForPetsUI = {Dice};
    Wallet().AddResource(Dice.Get(), 2, "Test");

    const auto items = Wallet().AsItemsForInventory();
    // Tickets may be shown but none are held, so only Dice are listed.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Resource, Dice);
    EXPECT_EQ(items[0]->Count, 2);
    // The pets list follows ForPetsUI, and an entry there does not put Dice into the heroes list.
    EXPECT_EQ(Wallet().AsItemsForPets().size(), 1u);
    EXPECT_TRUE(Wallet().AsItemsForHeroes().empty());
}

TEST_F(ResourcesComponentTest, AnalyticsDataCutsReceivedAmountsToRoundFigures) {
    Wallet().AddGold(123456, "Test");
    Wallet().AddGems(2345, "Test");
    engine::OrderedMap<std::string, Json> data;
    Wallet().FillAnalyticsData(data);

    // Amounts are reported in coarse steps, 123456 as 120000 and 2345 as 2000.
    EXPECT_EQ(data["ReceivedGold"].AsInteger(), 120000);
    EXPECT_EQ(data["ReceivedGems"].AsInteger(), 2000);
}

TEST_F(ResourcesComponentTest, AnalyticsDataSumsConsumedAndHeldOfEveryTrackedGroup) {
    Ref<AnalyticsConfig> analytics = New<AnalyticsConfig>();
    analytics->SourceNames.Sources = {{"Test", {}, {"Test"}}};
    // The null entry must be skipped, and a group without resources still reports a value, 0.
    analytics->ResourcesForTrack = {{"Chance", {Tickets, Dice, nullptr}}, {"Nothing", {}}};
    const Ref<PlayerProfile> player =
        New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, analytics});
    player->Load();
    player->Resources().AddResource(Tickets.Get(), 7, "Test");
    player->Resources().SubstractResource(Tickets.Get(), 3, "Test");
    player->Resources().AddResource(Dice.Get(), 2, "Test");
    engine::OrderedMap<std::string, Json> data;
    player->Resources().FillAnalyticsData(data);

    // Spent resources still count: Tickets give 4 held + 3 consumed = 7, and with 2 Dice the group
    // reports 9.
    EXPECT_EQ(data["Chance"].AsInteger(), 9);
    EXPECT_EQ(data["Nothing"].AsInteger(), 0);
}

}
}
