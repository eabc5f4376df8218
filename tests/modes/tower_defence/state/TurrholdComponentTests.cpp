/*
 * Checks the saved state of the tower defence event over a run: coins, cooldown, completed stages,
 * owed rewards, build points, shop packs, and what is paid out when the run ends. The fixture
 * fills the configs and makes a profile from them; StartRun then opens the main menu, which
 * activates the event, and the tests report battles and purchases to the component directly, with
 * no scene or fight. A win raises CompletedStages at once, while CurrentStage follows at
 * UpdateCurrentStage. The last test reads the event's real content instead and checks how its
 * enemies are steered.
 */
#include "modes/tower_defence/TurrholdLaunchTest.h"

#include "battle/behaviours/components/Chargers.h"
#include "battle/behaviours/components/Pursuit.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Serializer.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/shop/EventShopItemConfig.h"
#include "meta/shop/PriceConsumeType.h"
#include "meta/shop/ShopItemConfig.h"
#include "meta/shop/WalletPrices.h"
#include "modes/tower_defence/menu/TurrholdCompensationProvider.h"
#include "modes/tower_defence/menu/TurrholdLeaderboardSeasonTimeGetter.h"
#include "modes/tower_defence/runtime/RewardsByStage.h"
#include "modes/tower_defence/runtime/TurrholdArenaRef.h"
#include "modes/tower_defence/runtime/TurrholdStage.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/state/TurrholdLevelRewardGenerator.h"
#include "support/EngineTest.h"

#include <set>
#include <string>

namespace game {
namespace {

/// A rewards entry covering the stages up to a one-based stage number, with one gold reward of that amount.
Ref<RewardsByStage> GoldUpTo(int stage, int gold) {
    Ref<RewardsByStage> entry = New<RewardsByStage>();
    entry->Stage = stage;
    entry->Rewards = {New<GoldReward>(gold)};
    return entry;
}

/// A current profile with the tower-defence event: runs of 100,000 s every 200,000 s numbered from 1, the running
/// one begun 100 s ago, on one arena of three limited stages, 50 start coins and a cooldown of 600 s.
class TurrholdComponentTest : public TurrholdLaunchTest {
protected:
    TurrholdComponentTest() {
        Event->StartCoins = 50;
        Event->BattleCooldownSeconds = 600;
        // With three stages and no continuation, three wins exhaust the arena; a test that needs
        // more switches this on.
        Arena->LastStageUnlimited = false;
        for (int index = 0; index < 3; ++index) {
            Arena->Stages.push_back(New<TurrholdStage>());
        }
        Event->Arenas = {Arena};
        LeagueConfig::LeaderboardConfig board;
        board.Type = LeaderboardType::Turrhold;
        board.Season = New<TurrholdLeaderboardSeasonTimeGetter>();
        Leagues->Leaderboards = {board};
        Leagues->MapToStatisticsTypes = {LeaderboardType::Turrhold};
        // Comes after the configs are filled, so the profile's components find arenas and
        // leaderboards from the start. The configs are shared by reference, and tests go on
        // changing them afterwards.
        MakeProfile({Event, Leagues, Mail, WalletConfig});
        Profile->GameStart();
    }

    ResourcesComponent& Wallet() const { return Profile->Resources(); }

    /// Opens the main menu, which starts the running run.
    void StartRun() {
        // The run does not start with GameStart in the constructor, so a test can still prepare
        // the wallet or the event before this call.
        Profile->BeforeMainMenuLoaded();
        ASSERT_TRUE(Turrhold().IsActive());
    }

    Ref<TurrholdArenaRef> Arena = New<TurrholdArenaRef>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
};

TEST_F(TurrholdComponentTest, ActivationRemovesLeftOverCoinsAndGrantsTheStartCoins) {
    // Given before the run starts, like coins kept from an earlier one. Without the removal the
    // balance below would be 80.
    Wallet().AddResource(Coin.Get(), 30, "Test");
    StartRun();
    EXPECT_EQ(Turrhold().Coins(), 50) << "the 30 left over went, the 50 start coins came";
    // Start coins are not announced as new, although they arrive while the scene is closed.
    EXPECT_EQ(Turrhold().NotSeenCoins, 0);
    EXPECT_EQ(Turrhold().CompletedStages(), 0);
    EXPECT_EQ(Turrhold().CurrentStage(), 0);
    EXPECT_TRUE(Turrhold().CanStartBattle());
    EXPECT_EQ(Turrhold().BattleCooldownRemain(), 0);
}

TEST_F(TurrholdComponentTest, CoinsAddedWhileTheSceneIsClosedCountAsNotSeen) {
    StartRun();
    Turrhold().AddCoins(5);
    EXPECT_EQ(Turrhold().NotSeenCoins, 5);
    Turrhold().OnPopupOpened();
    Turrhold().AddCoins(7);
    EXPECT_EQ(Turrhold().NotSeenCoins, 5) << "coins got inside the scene are seen there";
    // Both additions reach the balance whether they were seen or not: 50 + 5 + 7 = 62.
    EXPECT_EQ(Turrhold().Coins(), 62);
    // Closing the scene clears the count, including the 5 that came before it was opened.
    Turrhold().OnPopupClosed();
    EXPECT_EQ(Turrhold().NotSeenCoins, 0);
}

TEST_F(TurrholdComponentTest, SpendingRefusesWhatTheBalanceDoesNotCover) {
    StartRun();
    EXPECT_FALSE(Turrhold().SpendCoins(0));
    EXPECT_FALSE(Turrhold().SpendCoins(-3));
    // One more than the balance. A refused amount is not taken in part, and it does not count as
    // consumed.
    EXPECT_FALSE(Turrhold().SpendCoins(51));
    EXPECT_EQ(Turrhold().Coins(), 50);
    EXPECT_EQ(Turrhold().ConsumedCoins(), 0);
    EXPECT_TRUE(Turrhold().SpendCoins(20));
    EXPECT_EQ(Turrhold().Coins(), 30);
    EXPECT_EQ(Turrhold().ConsumedCoins(), 20);
}

TEST_F(TurrholdComponentTest, OnlyRealMoneyPurchasesCountTheirCoins) {
    StartRun();
    // A purchase report with two kinds of reward: the 100 gems must not be added to the 50 coins.
    ReceivedRewards received;
    received.Add(TurrholdCoinsReward().WithAmount(50), std::nullopt);
    received.Add(New<GemsReward>(100), std::nullopt);
    Wallet().OnCompleteShopItemPurchase(PriceConsumeType::InApp, received);
    EXPECT_EQ(Turrhold().InAppCoins(), 50);
    // The same rewards again, so the price type alone makes the difference.
    Wallet().OnCompleteShopItemPurchase(PriceConsumeType::Gems, received);
    EXPECT_EQ(Turrhold().InAppCoins(), 50) << "a purchase for gems is not bought coins";
}

TEST_F(TurrholdComponentTest, ABattleStartsTheCooldownAndAWinCompletesTheStage) {
    // Recording starts before the battles are reported, so an event sent for the loss would also
    // be caught.
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    StartRun();
    EXPECT_TRUE(Turrhold().SpendCoins(10));
    // The arguments are the waves completed and whether the fight was won. The waves of a lost
    // fight count towards the best of the run.
    Turrhold().OnBattleCompleted(4, false);
    EXPECT_EQ(Turrhold().CompletedStages(), 0) << "a loss only starts the cooldown";
    EXPECT_EQ(Turrhold().CompletedWaves(), 4);
    EXPECT_FALSE(Turrhold().CanStartBattle());
    EXPECT_EQ(Turrhold().BattleCooldownRemain(), 600);
    // One second before the end the start is still refused; at exactly 600 s it is allowed.
    SetClock(Now + 599);
    EXPECT_FALSE(Turrhold().CanStartBattle());
    EXPECT_EQ(Turrhold().BattleCooldownRemain(), 1);
    SetClock(Now + 600);
    EXPECT_TRUE(Turrhold().CanStartBattle());
    EXPECT_EQ(Turrhold().BattleCooldownRemain(), 0);

    // Reports fewer waves than the earlier 4, to show that the best count is kept and not
    // overwritten by the latest.
    Turrhold().OnBattleCompleted(2, true);
    EXPECT_EQ(Turrhold().CompletedStages(), 1);
    EXPECT_EQ(Turrhold().CompletedWaves(), 4) << "the best wave count of the run stays";
    EXPECT_EQ(Turrhold().CurrentStage(), 0) << "the stage moves on only when peace begins";
    Turrhold().UpdateCurrentStage();
    EXPECT_EQ(Turrhold().CurrentStage(), 1);
    // The leaderboard score is the number of completed stages, here 1, and not the number of
    // waves.
    EXPECT_EQ(Profile->League().GetLeaderboard(LeaderboardType::Turrhold)->Score, 1);
    const std::vector<Json> finished = analytics->Sent("TurrholdLevelFinished");
    // Two battles were reported but one event was sent, so the loss sends none.
    ASSERT_EQ(finished.size(), 1u);
    // Wave carries the completed stage, 1; the two reports gave 4 and 2 waves.
    EXPECT_EQ(finished[0].Dump(), R"({"Wave":1,"CoinsConsumed":10,"CoinsBought":0})");
}

TEST_F(TurrholdComponentTest, ALimitedArenaRunsOutOfStages) {
    StartRun();
    for (int win = 0; win < 3; ++win) {
        Turrhold().OnBattleCompleted(1, true);
        Turrhold().UpdateCurrentStage();
    }
    EXPECT_TRUE(Turrhold().AllStagesCompleted());
    EXPECT_FALSE(Turrhold().CanStartBattle());
    // Three wins would lead to index 3, which a list of three does not have.
    EXPECT_EQ(Turrhold().CurrentStage(), 2) << "bounded to the last stage";
    Turrhold().OnBattleCompleted(9, true);
    EXPECT_EQ(Turrhold().CompletedStages(), 3) << "a further win report changes only the time and the waves";
    EXPECT_EQ(Turrhold().CompletedWaves(), 9);

    // The component reads the arena anew at each question, so the change takes effect in the
    // middle of the run: the next win is the fourth, and the stage index becomes 4.
    Arena->LastStageUnlimited = true;
    EXPECT_FALSE(Turrhold().AllStagesCompleted());
    Turrhold().OnBattleCompleted(1, true);
    Turrhold().UpdateCurrentStage();
    EXPECT_EQ(Turrhold().CurrentStage(), 4) << "an unlimited arena goes on past its list";
}

TEST_F(TurrholdComponentTest, StageRewardsComeFromTheFirstEntryThatCoversTheStage) {
    Event->Rewards = {GoldUpTo(3, 100), GoldUpTo(10, 200)};
    // Indices count from zero and entry stages from one: index 2 is the third stage and still
    // falls under the entry for 3, while index 3 needs the entry for 10. From index 10 on no entry
    // reaches far enough, and the last one is used.
    const std::vector<std::pair<int, int>> cases = {{0, 3}, {2, 3}, {3, 10}, {9, 10}, {10, 10}, {57, 10}};
    for (const auto& [index, stage] : cases) {
        const Ref<RewardsByStage> entry = Event->GetRewardsForStage(index);
        ASSERT_TRUE(entry) << index;
        EXPECT_EQ(entry->Stage, stage) << index;
    }
    Event->Rewards.clear();
    // With no entries there is no last one to fall back on, so the result is empty.
    EXPECT_FALSE(Event->GetRewardsForStage(0));
    EXPECT_EQ(Event->LastStageRewardsInfo(), "Список наград пуст");
}

TEST_F(TurrholdComponentTest, WonStagesAreRewardedOnceInOneGrant) {
    // The first win is covered by the entry up to stage 1 and the second by the one up to stage 3,
    // which makes 100 + 250 = 350.
    Event->Rewards = {GoldUpTo(1, 100), GoldUpTo(3, 250)};
    StartRun();
    const std::int64_t gold = Wallet().Gold();
    Turrhold().OnBattleCompleted(1, true);
    Turrhold().OnBattleCompleted(1, true);
    // Both wins are still owed, as neither was collected in between, and they come in a single
    // result.
    const Ref<ReceivedRewards> received = Turrhold().CollectStageRewards("Test");
    ASSERT_TRUE(received);
    EXPECT_EQ(received->Rewards.size(), 2u);
    EXPECT_EQ(Wallet().Gold(), gold + 350);
    EXPECT_FALSE(Turrhold().CollectStageRewards("Test")) << "nothing is owed twice";
    EXPECT_EQ(Wallet().Gold(), gold + 350);

    Turrhold().OnBattleCompleted(1, true);
    // Moves the mark of collected stages up to the completed ones without granting anything, for a
    // caller that has paid the reward itself.
    Turrhold().MarkStageRewardsCollected();
    EXPECT_FALSE(Turrhold().CollectStageRewards("Test")) << "the victory screen granted the third stage itself";
}

TEST_F(TurrholdComponentTest, AModelWithoutCollectedStagesPaysNothingForEarlierWins) {
    Event->Rewards = {GoldUpTo(3, 100)};
    const Ref<ProfileModel> record = New<ProfileModel>();
    // The record has two completed stages and no field for collected ones. Loading must treat
    // those two as already paid; read as zero collected, they would bring 200 gold.
    Serializer::ReadObject(*record, Json::Parse(R"({"Turrhold": {"IsActive": true, "ActivatedNum": 1,
        "StartTimestamp": 1772445500, "EndTimestamp": 1772545500, "CompletedStages": 2}})"));
    // Replaces the fixture's profile. The run is taken from the record, which already says that it
    // is active, so StartRun is not needed.
    Profile = New<PlayerProfile>("me", record, ProfileConfigs{Event, Leagues, Mail, WalletConfig});
    Profile->Load();
    IGetCurrentPlayer::SetProfile(Profile);
    const std::int64_t gold = Wallet().Gold();
    EXPECT_FALSE(Turrhold().CollectStageRewards("Test"));
    EXPECT_EQ(Wallet().Gold(), gold);
    Turrhold().OnBattleCompleted(1, true);
    EXPECT_TRUE(Turrhold().CollectStageRewards("Test"));
    EXPECT_EQ(Wallet().Gold(), gold + 100) << "only the stage won after the load";
}

TEST_F(TurrholdComponentTest, TheLevelRewardGeneratorYieldsTheCurrentStagesReward) {
    StartRun();
    TurrholdLevelRewardGenerator generator;
    generator.DefaultReward = New<GemsReward>(1);
    // With no entry for the stage the generator falls back to its default and reports the gap
    // together with the stage index.
    EXPECT_EQ(generator.GetReward(*Profile), generator.DefaultReward);
    EXPECT_TRUE(TakeError("TurrholdLevelRewardGenerator rewards not set 0"));
    Ref<RewardsByStage> two = GoldUpTo(5, 10);
    two->Rewards.push_back(New<GemsReward>(3));
    Event->Rewards = {GoldUpTo(1, 100), two};
    // An entry with a single reward gives that reward itself, without a list around it.
    EXPECT_EQ(generator.GetReward(*Profile), Event->Rewards[0]->Rewards[0]);
    Turrhold().OnBattleCompleted(1, true);
    // The generator goes by the current stage, so the win alone would not change its answer. At
    // index 1 the second entry applies, and its two rewards come wrapped in one.
    Turrhold().UpdateCurrentStage();
    const Ref<IReward> list = generator.GetReward(*Profile);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Id(), "ListReward");
}

TEST_F(TurrholdComponentTest, BuildPointLevelsAreSavedWithTheModel) {
    StartRun();
    // An unknown point is given an entry at level 0, which also fixes its place in the saved list.
    EXPECT_EQ(Turrhold().GetBuildPointState("Gate").Level, 0) << "reading makes the entry";
    Turrhold().SaveBuildPointState("Gate", 2);
    Turrhold().SaveBuildPointState("Armory", 1);
    // Saving a known point again overwrites its level in place: Gate goes from 2 to 3, remains
    // first and gets no second entry.
    Turrhold().SaveBuildPointState("Gate", 3);
    const Json saved = Serializer::WriteObject(*Turrhold().SavedData());
    ASSERT_TRUE(saved.Find("BuildPoints"));
    EXPECT_EQ(saved.Find("BuildPoints")->Dump(), R"([{"PointId":"Gate","Level":3},{"PointId":"Armory","Level":1}])");
}

TEST_F(TurrholdComponentTest, TheEndOfARunMailsTheUnspentCoinsAsGems) {
    Event->GemsPerCoinCompensation = 3;
    StartRun();
    // Leaves 50 - 43 = 7 coins, which at 3 gems each make the 21 in the mail.
    EXPECT_TRUE(Turrhold().SpendCoins(43));
    EndLaunch();
    EXPECT_FALSE(Turrhold().IsActive());
    EXPECT_EQ(Turrhold().Coins(), 0) << "the coins go with the run";
    const std::vector<Ref<MailboxComponent::Mail>> mails = Profile->Mailbox().Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]->Header, "turrhold.mail.header");
    EXPECT_EQ(mails[0]->Sender, "mail_ui.team");
    EXPECT_EQ(mails[0]->Reciever, "turrhold.mail.receiver");
    ASSERT_EQ(mails[0]->Rewards.size(), 1u);
    EXPECT_EQ(mails[0]->Rewards[0].Id, "TurrholdCompensation");
    EXPECT_EQ(TurrholdCompensationProvider::Data::FromJson(mails[0]->Rewards[0].Payload).Gems, 21);
}

TEST_F(TurrholdComponentTest, GemsPastTheRangeOfThePayloadArePaidAsTheMostItCarries) {
    // 50 x 100,000,000 is 5,000,000,000, more than the 2,147,483,647 a signed 32-bit count can
    // hold, so the result is bounded to that limit.
    Event->GemsPerCoinCompensation = 100000000;
    StartRun();
    Turrhold().Deactivate();
    const std::vector<Ref<MailboxComponent::Mail>> mails = Profile->Mailbox().Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(TurrholdCompensationProvider::Data::FromJson(mails[0]->Rewards[0].Payload).Gems, INT32_MAX)
        << "50 coins at 100,000,000 gems each would wrap to a negative count and mail nothing";
}

TEST_F(TurrholdComponentTest, NoMailWithoutCoinsOrWithoutAFactor) {
    // The first pair has a factor but no coins left, the second has all 50 coins but a factor of
    // 0. Either one must be enough to hold back the mail.
    for (const auto& [factor, spent] : std::vector<std::pair<int, int>>{{3, 50}, {0, 0}}) {
        Event->GemsPerCoinCompensation = factor;
        // Activated directly, because the loop needs two runs and the main menu would start the
        // one the clock allows.
        Profile->Turrhold().Activate(1, Now - 100, Now - 100 + LaunchLength);
        // SpendCoins refuses an amount of 0, so the second pair must not call it.
        EXPECT_TRUE(spent == 0 || Turrhold().SpendCoins(spent));
        Profile->Turrhold().Deactivate();
        EXPECT_EQ(Turrhold().Coins(), 0);
        EXPECT_TRUE(Profile->Mailbox().Mails().empty()) << factor;
    }
}

TEST_F(TurrholdComponentTest, TheEndOfARunGrantsTheStageRewardsStillOwed) {
    Event->Rewards = {GoldUpTo(3, 100)};
    StartRun();
    const std::int64_t gold = Wallet().Gold();
    Turrhold().OnBattleCompleted(1, true);
    Turrhold().OnBattleCompleted(1, true);
    // Ending the run has to grant before it resets: the two owed stages are worked out from
    // CompletedStages, which is 0 afterwards. Both fall under the entry for 3, so 2 x 100 gold is
    // paid.
    Turrhold().Deactivate();
    EXPECT_EQ(Wallet().Gold(), gold + 200);
    EXPECT_EQ(Turrhold().CompletedStages(), 0) << "the model is reset";
}

TEST_F(TurrholdComponentTest, TheOpenSceneHoldsTheRunOpen) {
    StartRun();
    Turrhold().OnPopupOpened();
    // One second past the end of the run, so nothing but the open scene keeps it active.
    SetClock(Now - 100 + LaunchLength + 1);
    Turrhold().RefreshEventActivity();
    EXPECT_TRUE(Turrhold().IsActive()) << "the scene is open";
    // Going to the main menu closes the scene and then looks at the run again, so the overdue end
    // takes place in this one call.
    Profile->BeforeMainMenuLoaded();
    EXPECT_FALSE(Turrhold().IsVisible);
    EXPECT_FALSE(Turrhold().IsActive()) << "leaving the scene lets the run end";
}

/// Met only for players of one spending segment, so that a test sees in which segment a pack was chosen.
class ForSegment final : public IQuestCondition {
public:
    explicit ForSegment(std::string segment) : _segment(std::move(segment)) {}
    // Reads the segment at the moment of the call, so it notices when the component puts another
    // segment in place while it chooses a pack.
    bool IsMet() const override { return IGetCurrentPlayer::Profile()->Purchases().RFMSegment() == _segment; }

private:
    std::string _segment;
};

/// A pack item named after its asset, sold for real money at the tier, or for gems when the tier is 0.
Ref<EventShopItemConfig> Item(const std::string& name, int tier, int purchases) {
    Ref<EventShopItemConfig> item = New<EventShopItemConfig>();
    item->SetAssetPath("Events/" + name);
    item->PurchaseCount = purchases;
    if (tier > 0) {
        Ref<ShopItemConfig::InAppTier> price = New<ShopItemConfig::InAppTier>();
        price->Tier = tier;
        item->Price = price;
    } else {
        item->Price = New<GemsPrice>();
    }
    return item;
}

TEST_F(TurrholdComponentTest, TheRunKeepsThePackOfTheSegmentItStartedIn) {
    const Ref<EventShopItemConfig> whale = Item("Whale", 9, 1);
    const Ref<EventShopItemConfig> others = Item("Others", 2, 1);
    // Packs are tried in order. The second has no condition and takes in everyone the first one
    // turns away.
    Event->Packs = {{.Condition = New<ForSegment>("Whale"), .Items = {whale}}, {.Items = {others}}};
    Profile->Purchases().SetRFMSegment("Whale");
    StartRun();
    // The player changes segment during the run. Judged by the new one, the choice would fall to
    // the second pack.
    Profile->Purchases().SetRFMSegment("NonPayer");
    ASSERT_EQ(Turrhold().GetShopPack().size(), 1u);
    EXPECT_EQ(Turrhold().GetShopPack()[0], whale) << "judged in the segment of the activation";
    EXPECT_EQ(Turrhold().GetFirstShopPackItem(), whale) << "the pack button's read, in the same segment";
    EXPECT_EQ(Profile->Purchases().RFMSegment(), "NonPayer") << "the player's own segment is put back";
    // The run still counts as Whale, so the Dolphin pack is passed over and the empty one without
    // a condition is chosen. An empty pack gives no item; the search does not go back to another
    // pack.
    Event->Packs = {{.Condition = New<ForSegment>("Dolphin"), .Items = {whale}}, {.Items = {}}};
    EXPECT_FALSE(Turrhold().GetFirstShopPackItem()) << "the pack that qualifies is empty";
}

TEST_F(TurrholdComponentTest, TheTopPaidItemIsTheLowestTierThatStillSells) {
    const Ref<EventShopItemConfig> three = Item("Three", 3, 1);
    const Ref<EventShopItemConfig> firstOne = Item("FirstOne", 1, 1);
    const Ref<EventShopItemConfig> secondOne = Item("SecondOne", 1, 1);
    const Ref<EventShopItemConfig> forGems = Item("ForGems", 0, 5);
    // The dearer item stands before the two of tier 1, so the answer has to come from the tier and
    // not from the order. Order decides just between equal tiers.
    Event->Packs = {{.Items = {forGems, three, firstOne, secondOne}}};
    EXPECT_FALSE(Turrhold().GetTopAvailablePaidPackItem()) << "none while the event is not active";
    StartRun();
    EXPECT_EQ(Turrhold().GetTopAvailablePaidPackItem(), firstOne) << "the first of equal tiers";
    firstOne->CompletePurchase(PriceConsumeType::InApp);
    EXPECT_EQ(Turrhold().GetTopAvailablePaidPackItem(), secondOne) << "the first has no purchases left";
    secondOne->CompletePurchase(PriceConsumeType::InApp);
    // With this the three paid items are sold out, while the gem item still has all 5 purchases
    // left.
    three->CompletePurchase(PriceConsumeType::InApp);
    EXPECT_FALSE(Turrhold().GetTopAvailablePaidPackItem()) << "an item for gems is never offered";
    // The product list is not filtered: it still holds the sold-out items and the one for gems.
    EXPECT_EQ(Turrhold().GetPurchaseProducts().size(), 4u);
}

TEST_F(TurrholdComponentTest, ANewRunSellsThePacksAfreshAndGivesTheDailyGiftOnceADay) {
    const Ref<EventShopItemConfig> pack = Item("Pack", 2, 1);
    Event->Packs = {{.Items = {pack}}};
    Event->PackDailyGift = TurrholdCoinsReward().WithAmount(7);
    StartRun();
    // Uses up the single purchase, so that the next activation has a count to restore.
    pack->CompletePurchase(PriceConsumeType::InApp);
    EXPECT_EQ(pack->GetRemainPurchaseCount(), 0);
    EXPECT_TRUE(Turrhold().CanCollectShopPackDailyGift());
    EXPECT_TRUE(Turrhold().CollectShopPackDailyGift());
    // The 50 start coins and the gift of 7. The refused second collection leaves this balance as
    // it is.
    EXPECT_EQ(Turrhold().Coins(), 57);
    EXPECT_FALSE(Turrhold().CollectShopPackDailyGift()) << "the second collection of the day";
    EXPECT_EQ(Turrhold().Coins(), 57);
    // A second run with a new number. It begins on the same day, so the gift becomes available
    // through the reset and not through the passing of time.
    Turrhold().Activate(2, Now, Now + LaunchLength);
    EXPECT_EQ(pack->GetRemainPurchaseCount(), 1);
    EXPECT_TRUE(Turrhold().CanCollectShopPackDailyGift()) << "a fresh run starts without a gift day";
}

/// The event as it ships in the game's content.
class TurrholdShippedEventTest : public EngineTest {};

TEST_F(TurrholdShippedEventTest, TheEnemiesOfTheEventWalkTheirLanesInsteadOfChasingTheHero) {
    // Every enemy that the arenas' waves send keeps none of the components that steer it at the hero: the lane
    // mover alone sets its way and its facing.
    const Ref<TurrholdConfig> event = Assets::Require<TurrholdConfig>("Events/Turrhold");
    // Types are compared by the address of their TypeInfo, which works for both sets because each
    // type is described by one shared object.
    std::set<const TypeInfo*> removed;
    for (const Ref<IUnitComponentCreator>& blacklisted : event->EnemyComponentBlacklist) {
        removed.insert(blacklisted->GetComponentType());
    }
    const std::set<const TypeInfo*> chasers = {New<MoveToHero::Creator>()->GetComponentType(),
                                               New<MoveToHeroWithCharge::Creator>()->GetComponentType()};
    for (const char* name : {"Walker", "ToughWalker", "Runner", "Blobling", "Charger"}) {
        const Ref<EnemyConfig> enemy = Assets::Require<EnemyConfig>(std::string("Enemies/") + name);
        for (const Ref<IUnitComponentCreator>& component : enemy->Components) {
            // A component slot may be empty. It then gives a null type, which is not among the
            // chasers and is passed over.
            const TypeInfo* type = component ? component->GetComponentType() : nullptr;
            if (chasers.contains(type)) {
                EXPECT_TRUE(removed.contains(type)) << name << " keeps a component that chases the hero";
            }
        }
    }
}

}
}
