/*
 * Checks the saved state of the maze event on a real profile, without a scene: launches, coins,
 * equipment, arenas, quests, saving and the compensation mail. A launch begins or ends when
 * RefreshEventActivity compares the clock with the schedule, so most tests call StartLaunch first
 * and the mail tests finish with EndLaunch. The launch number selects the group of arenas, and
 * that decides how many arena records exist. Tests change the event config before the step that
 * reads it, and look into the saved model directly where the component offers no getter.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Serializer.h"
#include "engine/render/Sprite.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/PriceConsumeType.h"
#include "modes/maze/MazeLaunchTest.h"
#include "modes/maze/state/MazeCompensationProvider.h"
#include "modes/maze/state/MazeComponent.h"

namespace game {
namespace {

/// A current profile with the maze: weekly launches every seven weeks numbered from 1, the running one begun 100 s
/// ago, three groups of arenas (three, one and two arenas), 5 start coins and two default items.
class MazeComponentTest : public MazeLaunchTest {
protected:
    // The event config is filled in before StartProfile, so the profile starts with its groups,
    // coins and items in place. Each item needs its class because the hero's equipment is keyed by
    // class.
    MazeComponentTest() {
        Event->StartCoins = 5;
        Event->ArenasGroups = {
            {.ArenaNames = {"A1", "A2", "A3"}}, {.ArenaNames = {"B1"}}, {.ArenaNames = {"C1", "C2"}}};
        Cap->Class = EquipmentClass::Helmet;
        Boots->Class = EquipmentClass::Boots;
        Event->DefaultEquipment = {Cap, Boots};
        StartProfile();
    }

    // An unchecked downcast that gives tests the live saved data, so what they write here is what
    // the component reads next.
    MazeComponent::Model& Model() const { return static_cast<MazeComponent::Model&>(*Maze().SavedData()); }

    /// The maze's button asks, which starts the running launch.
    void StartLaunch() {
        // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on.
        Maze().RefreshEventActivity();
        ASSERT_TRUE(Maze().IsActive());
    }

    void EndLaunch() {
        // The launch began 100 s before Now, so this sets the clock one second past its end. The
        // refresh is what notices it.
        SetClock(Now - 100 + LaunchLength + 1);
        Maze().RefreshEventActivity();
    }

    // Both items are created by initializers, before the constructor body sets their classes, and
    // kept as fields so that tests can compare them with what the hero wears.
    Ref<EquipmentItemConfig> Cap = New<EquipmentItemConfig>();
    Ref<EquipmentItemConfig> Boots = New<EquipmentItemConfig>();
};

// Launch 1 takes group 1 % 3 = 1, which has the single arena B1, so there is one arena record. The
// default items arrive at level 0 with rank -1, and their slot is the number of their class.
TEST_F(MazeComponentTest, ActivationSeedsCoinsArenaRecordsAndDefaultEquipment) {
    Maze().BeforeMainMenuLoaded();
    EXPECT_FALSE(Maze().IsActive()) << "the main menu alone starts no launch";
    StartLaunch();
    EXPECT_EQ(Maze().Coins(), 5);
    EXPECT_EQ(Maze().ArenasGroupIndex(), 1) << "launch 1 of three groups";
    EXPECT_EQ(Maze().ArenaTemplateName(), "B1");
    EXPECT_EQ(Model().Arenas.size(), 1u);
    EXPECT_EQ(Maze().HeroLevel(), 0) << "the scene raises it to 1";
    ASSERT_EQ(Maze().HeroEquip().size(), 2u);
    const MazeComponent::Model::EquipData* cap = Maze().HeroEquip().Find(EquipmentClass::Helmet);
    ASSERT_TRUE(cap && cap->Item);
    EXPECT_EQ(cap->Item->Config(), Cap);
    EXPECT_EQ(cap->Item->Rank, -1);
    EXPECT_EQ(cap->Item->Slot, static_cast<int>(EquipmentClass::Helmet));
    EXPECT_EQ(cap->Level, 0);
}

TEST_F(MazeComponentTest, LaunchesWalkThroughTheGroupsAndANegativeNumberCountsAsItsSize) {
    // The group is the size of the number modulo 3: 4 and -4 both give 1. A plain remainder of -4
    // would be -1 in C++ and could not be used as an index.
    for (const auto& [num, group] : std::vector<std::pair<int, int>>{{3, 0}, {4, 1}, {5, 2}, {-4, 1}, {0, 0}}) {
        Model().ActivatedNum = num;
        EXPECT_EQ(Maze().ArenasGroupIndex(), group) << num;
    }
    // Launch 5 selects the last group, C1 and C2. Arena indexes are clamped to it, so 9 becomes 1
    // and -2 becomes 0.
    Model().ActivatedNum = 5;
    EXPECT_EQ(Maze().ArenasCount(), 2);
    Maze().SetArenaIndex(9);
    EXPECT_EQ(Maze().ArenaIndex(), 1);
    EXPECT_FALSE(Maze().HasNextArena());
    EXPECT_TRUE(Maze().HasPrevArena());
    Maze().SetArenaIndex(-2);
    EXPECT_EQ(Maze().ArenaIndex(), 0);
    EXPECT_EQ(Maze().ArenaTemplateName(), "C1");
}

TEST_F(MazeComponentTest, ACoinBuysALevelUpToTheMostAPressMayBuy) {
    StartLaunch();
    // 5 start coins and 20 more make 25. One press buys at most 10 levels, so the balance goes 25,
    // 15, 5, 0, and a further press buys none.
    Maze().AddCoins(20);
    EXPECT_EQ(Maze().GetMaxLevelUpsForCoins(), 10);
    EXPECT_EQ(Maze().SpendLevelUps(), 10);
    EXPECT_EQ(Maze().Coins(), 15);
    EXPECT_EQ(Maze().SpendLevelUps(), 10);
    EXPECT_EQ(Maze().SpendLevelUps(), 5);
    EXPECT_EQ(Maze().SpendLevelUps(), 0);
    EXPECT_EQ(Maze().Coins(), 0) << "nothing is spent without coins";
}

TEST_F(MazeComponentTest, CoinsGainedOutsideTheSceneCountAsNotSeen) {
    StartLaunch();
    MazeCoinsReward coins;
    // The 5 start coins are not among the unseen ones; only the 4 from the reward are.
    coins.WithAmount(4)->Add(*Profile, "Test");
    EXPECT_EQ(Maze().Coins(), 9) << "the reward kind credits the maze";
    EXPECT_EQ(Maze().NotSeenCoins, 4);
    // Opening the maze stops the counting but keeps the earlier 4. Going back to the main menu
    // clears the count and marks the maze as not visible.
    Maze().OnMazeOpened();
    Maze().AddCoins(3);
    EXPECT_EQ(Maze().NotSeenCoins, 4) << "coins got inside the scene are seen there";
    Maze().BeforeMainMenuLoaded();
    EXPECT_EQ(Maze().NotSeenCoins, 0);
    EXPECT_FALSE(Maze().IsVisible);
}

TEST_F(MazeComponentTest, TheMazeCoinsShowTheMazePicturesAndReportTheirEarning) {
    StartLaunch();
    Event->CoinsIcon = New<Sprite>(std::string(R"(<svg width="1" height="1"/>)"));
    Event->CoinsBack = New<Sprite>(std::string(R"(<svg width="1" height="1"/>)"));
    Event->CoinsFlyEffect = New<ResourceFlyEffectConfig>();
    // The parsed reward holds just an amount; its pictures and fly effect come from the event
    // config, which was filled in after the launch started.
    const Ref<IReward> coins = Assets::Parse<IReward>(R"({ "$type": "MazeCoinsReward", "Amount": 6 })");
    EXPECT_EQ(coins->Icon(), Event->CoinsIcon);
    EXPECT_EQ(coins->IconBack(), Event->CoinsBack);
    EXPECT_EQ(coins->FlyConfig(), Event->CoinsFlyEffect);

    coins->Add(*Profile, "Chest");
    EXPECT_EQ(Maze().Coins(), 11);
    const auto& analytics = static_cast<AnalyticsComponent::Model&>(*Profile->Analytic().SavedData());
    // One entry with 6 earned: the 5 start coins leave no trace in this batch, although the
    // balance is 11.
    ASSERT_EQ(analytics.Batched.size(), 1u);
    EXPECT_EQ(analytics.Batched[0].Id, "MazeCoins");
    EXPECT_EQ(analytics.Batched[0].Earn, 6);
    EXPECT_EQ(analytics.Batched[0].Origins, std::vector<std::string>{"Chest"});
}

TEST_F(MazeComponentTest, OnlyRealMoneyPurchasesCountTheirCoins) {
    StartLaunch();
    // The same rewards are reported twice and differ only in how they were paid for. The gems
    // price adds nothing, and the real money price adds the 50 maze coins but not the 100 gems
    // beside them.
    ReceivedRewards received;
    received.Add(MazeCoinsReward().WithAmount(50), std::nullopt);
    received.Add(New<GemsReward>(100), std::nullopt);
    Profile->Resources().OnCompleteShopItemPurchase(PriceConsumeType::Gems, received);
    EXPECT_EQ(Maze().InAppCoins(), 0);
    Profile->Resources().OnCompleteShopItemPurchase(PriceConsumeType::InApp, received);
    EXPECT_EQ(Maze().InAppCoins(), 50);
}

TEST_F(MazeComponentTest, TheCurrentArenaKeepsTheHeroAndItsCells) {
    StartLaunch();
    // Facing is stored as a direction of 1 or -1: zero becomes 1, and -7 is reduced to -1.
    Maze().SetHeroFacing(0);
    EXPECT_EQ(Maze().HeroFacing(), 1);
    Maze().SetHeroFacing(-7);
    EXPECT_EQ(Maze().HeroFacing(), -1);
    Maze().SetHeroPosition({3, -2});
    EXPECT_EQ(Maze().HeroPosition(), (Vector2Int{3, -2}));
    Maze().MarkCellVisited({1, 1});
    Maze().MarkStashRevealed({2, 2});
    EXPECT_TRUE(Maze().IsCellVisited({1, 1}));
    EXPECT_FALSE(Maze().IsCellVisited({2, 2}));
    EXPECT_TRUE(Maze().IsStashRevealed(0, {2, 2}));
    EXPECT_FALSE(Maze().IsCellVisited(5, {1, 1})) << "an arena without a record";
    EXPECT_FALSE(Maze().IsCellVisited(-1, {1, 1}));
    // Group B has one arena, so index 5 has no record; marking a cell there must be harmless, just
    // as reading one gives false.
    Maze().MarkStashRevealed(5, {4, 4});
    // Cells have been marked in arena 0 by now, yet it counts as visited only after
    // MarkArenaInitialized.
    EXPECT_FALSE(Maze().IsArenaVisited(0));
    Maze().MarkArenaInitialized();
    EXPECT_TRUE(Maze().IsArenaVisited(0));
    // A chain without an entry reads as 0, the same as one that was cleared.
    EXPECT_EQ(Maze().GetChainProgress({0, 0}), 0);
    Maze().SetChainProgress({0, 0}, 2);
    EXPECT_EQ(Maze().GetChainProgress({0, 0}), 2);
    Maze().ClearChainProgress({0, 0});
    EXPECT_EQ(Maze().GetChainProgress({0, 0}), 0);
}

TEST_F(MazeComponentTest, TheLevelIsTheLeaderboardScoreAndBetterEquipmentReplacesWorse) {
    StartLaunch();
    Maze().SetHeroLevel(7);
    EXPECT_EQ(Maze().HeroLevel(), 7);
    // The default cap is at level 0, so level 1 is better. After level 4 is equipped, 4 is refused
    // and 5 accepted.
    EXPECT_TRUE(Maze().IsBetterEquipment(*Cap, 1));
    Maze().EquipItem(Cap, 4);
    EXPECT_FALSE(Maze().IsBetterEquipment(*Cap, 4)) << "as good is not better";
    EXPECT_TRUE(Maze().IsBetterEquipment(*Cap, 5));
    // The new cap replaced the old one under the helmet class, leaving one helmet and one pair of
    // boots.
    EXPECT_EQ(Maze().HeroEquip().size(), 2u) << "one entry a class";
}

TEST_F(MazeComponentTest, QuestsKeepTheirProgressAndAnUnknownQuestIsAnError) {
    StartLaunch();
    Maze().StartQuest(12, 1, {3, 4}, true);
    Maze().StartQuest(7, -1, {}, false);
    EXPECT_EQ(Maze().GetActiveQuests(), (std::vector<std::int32_t>{12, 7}));
    Maze().SetQuestProgressValue(12, 3);
    EXPECT_EQ(Maze().GetQuestProgressValue(12), 3);
    // Completing an objective moves the index from 0 to 1 and resets the progress from 3 to 0, so
    // the next objective starts its own count.
    Maze().CompleteQuestObjective(12);
    EXPECT_EQ(Maze().GetQuestObjectiveIndex(12), 1);
    EXPECT_EQ(Maze().GetQuestProgressValue(12), 0);
    EXPECT_TRUE(Maze().IsQuestCompleteWithoutReturn(12));
    EXPECT_EQ(Maze().GetQuestGiver(12), (std::pair<std::int32_t, Vector2Int>{1, {3, 4}}));
    // Asking for the giver of an unknown quest falls back to arena -1 and an empty cell. The index
    // and progress calls below also report an error, which TakeError collects.
    EXPECT_EQ(Maze().GetQuestGiver(99), (std::pair<std::int32_t, Vector2Int>{-1, {}}));
    EXPECT_EQ(Maze().GetQuestObjectiveIndex(99), 0);
    EXPECT_TRUE(TakeError("Get quest objective index = 99, but no quest data"));
    Maze().SetQuestProgressValue(99, 5);
    EXPECT_TRUE(TakeError("Set quest progress value = 99, but no quest data"));
    // The failed write above must not have created a record for quest 99.
    EXPECT_FALSE(Maze().IsQuestStarted(99));
    Maze().CollectEntity(MazeCollectEntityType::Treasure);
    Maze().CollectEntity(MazeCollectEntityType::Treasure);
    EXPECT_EQ(Maze().GetCollectedCount(MazeCollectEntityType::Treasure), 2);
    EXPECT_EQ(Maze().GetCollectedCount(MazeCollectEntityType::Door), 0);
}

TEST_F(MazeComponentTest, TheSavedModelHoldsOnlyListFormsAndReadsBackWhole) {
    // Launch 3 selects group 3 % 3 = 0, the one with three arenas, so the test can work in arena 1
    // and show that records other than the first are saved.
    Event->StartNum = 3;
    StartLaunch();
    ASSERT_EQ(Maze().ArenasCount(), 3);
    Maze().SetArenaIndex(1);
    Maze().SetHeroPosition({2, 5});
    Maze().MarkCellVisited({1, 2});
    Maze().MarkStashRevealed({3, 3});
    Maze().SetChainProgress({4, 0}, 2);
    Maze().StartQuest(12, 1, {3, 4}, true);
    Maze().CollectEntity(MazeCollectEntityType::Door);
    const Json whole = Profile->Save().ToJson();
    const Json saved = Serializer::WriteObject(*Maze().SavedData());
    // Maps are saved as parallel lists of keys and values, so the map fields themselves must be
    // absent. The keys are plain numbers, such as 1 and 4 for the two equipment classes and 5 for
    // Door; renumbering those enums would change the meaning of existing saves.
    EXPECT_FALSE(saved.Find("HeroEquip"));
    EXPECT_FALSE(saved.Find("Quests"));
    EXPECT_EQ(saved["HeroEquipKeys"].Dump(), "[1,4]");
    EXPECT_EQ(saved["QuestsKeysSerialized"].Dump(), "[12]");
    EXPECT_EQ(saved["CollectedEntitiesKeysSerialized"].Dump(), "[5]");
    const Json& arena = saved["Arenas"].At(1);
    EXPECT_EQ(arena["HeroPosition"].Dump(), R"({"x":2,"y":5})");
    EXPECT_EQ(arena["VisitedCellsSerialized"].Dump(), R"([{"x":1,"y":2}])");
    EXPECT_EQ(arena["ChainProgressValuesSerialized"].Dump(), "[2]");
    EXPECT_FALSE(arena.Find("VisitedCells"));

    // A second profile is built from the saved JSON with the same configs. Load alone has to bring
    // everything back, as GameStart is not called on it here.
    Profile =
        New<PlayerProfile>("me", ProfileModel::FromJson(whole), ProfileConfigs{Event, Leagues, Mail, WalletConfig});
    Profile->Load();
    IGetCurrentPlayer::SetProfile(Profile);
    EXPECT_EQ(Maze().ArenaIndex(), 1);
    EXPECT_EQ(Maze().HeroPosition(), (Vector2Int{2, 5}));
    EXPECT_TRUE(Maze().IsCellVisited({1, 2}));
    EXPECT_TRUE(Maze().IsStashRevealed({3, 3}));
    EXPECT_EQ(Maze().GetChainProgress({4, 0}), 2);
    EXPECT_EQ(Maze().GetQuestGiver(12), (std::pair<std::int32_t, Vector2Int>{1, {3, 4}}));
    EXPECT_EQ(Maze().GetCollectedCount(MazeCollectEntityType::Door), 1);
    // An ASSERT, because the next line dereferences the entry. The item's saved name is the id of
    // its config.
    ASSERT_TRUE(Maze().HeroEquip().Find(EquipmentClass::Boots));
    EXPECT_EQ(Maze().HeroEquip().Find(EquipmentClass::Boots)->Item->Name, Boots->Id());
}

TEST_F(MazeComponentTest, TheEndOfALaunchMailsTheCoinsLeftAsGems) {
    Event->GemsPerCoinCompensation = 2;
    StartLaunch();
    // 5 start coins and 32 more make 37, and at 2 gems a coin the mail is worth 74.
    Maze().AddCoins(32);
    EndLaunch();
    EXPECT_FALSE(Maze().IsActive());
    EXPECT_EQ(Maze().Coins(), 0);
    const std::vector<Ref<MailboxComponent::Mail>> mails = Profile->Mailbox().Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]->Header, "maze.mail.header");
    EXPECT_EQ(mails[0]->Reciever, "maze.mail.receiver");
    ASSERT_EQ(mails[0]->Rewards.size(), 1u);
    EXPECT_EQ(mails[0]->Rewards[0].Id, "MazeCompensation");
    EXPECT_EQ(MazeCompensationProvider::Data::FromJson(mails[0]->Rewards[0].Payload).Gems, 74);
    // The mail stores a provider id and a JSON payload rather than rewards; the provider turns the
    // payload into gems when asked. Zero gems give an empty list, not a reward of 0.
    MazeCompensationProvider provider;
    const RewardList gems = provider.GetRewards(mails[0]->Rewards[0].Payload, true);
    ASSERT_EQ(gems.size(), 1u);
    EXPECT_EQ(gems[0]->Amount(), 74);
    EXPECT_TRUE(provider.GetRewards(R"({"Gems":0})", true).empty());
}

// The compensation rate is left at its default, so the launch ends with no mail and the 5 coins
// stay, whereas a paid compensation takes them to 0.
TEST_F(MazeComponentTest, WithoutGemsPerCoinNothingIsMailedAndTheCoinsStay) {
    StartLaunch();
    EndLaunch();
    EXPECT_FALSE(Maze().IsActive());
    EXPECT_TRUE(Profile->Mailbox().Mails().empty());
    EXPECT_EQ(Maze().Coins(), 5);
}

}
}
