/*
 * Covers the challenge tickets and their refill, what a fast completion pays, how stages repeat
 * the configured challenges, tickets from advertisements, and the list of stages. Tests set the
 * clock by hand and write straight into the component's saved model, then call the component and
 * read both its answers and the model. The refill is worked out from the saved start time and the
 * clock, so those two values and the ticket count decide the outcome.
 */
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/stage_modes/ChallengeStageCellUI.h"
#include "meta/campaign/stage_modes/ChallengesComponent.h"
#include "meta/campaign/stage_modes/ChallengesUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"
#include "support/ScriptedAds.h"

namespace game {
namespace {

/// Challenges of three free tickets refilled every ten minutes, a ticket resource, two challenges, a table whose gold
/// grows by 100 a stage, and fixed gems every second stage.
class ChallengesTest : public EngineTest, protected PlayerClock {
protected:
    ChallengesTest() {
        Localization::LoadAtOnce();  // A fast completion shows its rewards, with their texts.
        // The clock is set before the profile is created, so that loading already sees the
        // fixture's time.
        SetNow(Start);
        Wallet->Resources = {Ticket};
        Config->FreeAttempts = 3;
        Config->AttemptCooldown = 600;
        Config->AdsAttempts = 2;
        Config->Ticket = Ticket;
        Config->BattleType = BattleType::Challenge;
        // The reward's column number counts from 0, so column 2 is the list 100, 200: stage 1 pays
        // 100 gold and stage 2 pays 200.
        Config->Table.Columns = {{1, 2}, {3, 4}, {100, 200}};
        Config->ModeRewards = {{.Reward = Gold, .Column = 2}};
        // The fixed rewards repeat every two stages: the empty first entry serves odd stages, and
        // the second gives 5 gems on even ones.
        Config->Rewards = {{}, {{Gems}}};
        Config->Challenges = {Challenge("A"), Challenge("B")};
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    static Ref<ChallengeConfig> Challenge(const std::string& arena) {
        const Ref<ChallengeConfig> challenge = New<ChallengeConfig>();
        challenge->Levels = {{.ArenaName = arena, .SpawnName = arena}};
        return challenge;
    }

    ChallengesComponent& Challenges() const { return Profile->Challenges(); }
    // This is the component's live data and not a copy, so a test's writes take effect at once and
    // must form a state the component can work from.
    ChallengesComponent::Model& Model() const {
        return static_cast<ChallengesComponent::Model&>(*Challenges().SavedData());
    }

    Ref<MetaResourceTicketConfig> Ticket = New<MetaResourceTicketConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<GoldReward> Gold = New<GoldReward>(1);
    Ref<GemsReward> Gems = New<GemsReward>(5);
    Ref<ChallengesConfig> Config = New<ChallengesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(ChallengesTest, ANewProfileHoldsEveryFreeTicketAndNeverCountsTheFullStockAsRefillTime) {
    EXPECT_EQ(Challenges().GetTickets(), 3);
    EXPECT_EQ(Challenges().GetRefillRemainTime(), 0);
    EXPECT_EQ(Model().RefillStartTimestamp, 0) << "a refill that fills the stock leaves its start where it was";
}

TEST_F(ChallengesTest, RefillGainsWholeCooldownsAndCarriesTheRestOnlyWhileShort) {
    Model().Tickets = 1;
    Model().RefillStartTimestamp = Start;
    // Fifteen minutes are 900 seconds: one whole cooldown of 600 gives one ticket and moves the
    // start by 600, and the remaining 300 seconds count towards the next, which leaves 300 to
    // wait.
    SetNow(Start + 15 * 60);
    EXPECT_EQ(Challenges().GetTickets(), 2);
    EXPECT_EQ(Model().RefillStartTimestamp, Start + 600);
    EXPECT_EQ(Challenges().GetRefillRemainTime(), 5 * 60);

    Model().Tickets = 1;
    Model().RefillStartTimestamp = Start;
    // Twenty-five minutes hold two whole cooldowns, which fill the stock from 1 to 3. The five
    // minutes left over are not carried, and the start stays where it was.
    SetNow(Start + 25 * 60);
    EXPECT_EQ(Challenges().GetTickets(), 3);
    EXPECT_EQ(Model().RefillStartTimestamp, Start);
}

TEST_F(ChallengesTest, TheRefillTimeNeverRunsPastMidnightWhenTicketsResetDaily) {
    Config->AttemptCooldown = 86400;
    Config->ResetFreeAttempsDaily = true;
    Model().Tickets = 0;
    Model().RefillStartTimestamp = Start;
    // Start lies 14 hours before midnight UTC, and subtracting the offset gives the player's own
    // midnight. The cooldown of a whole day would end later than that, so midnight is the nearer
    // limit.
    const int midnight = Start + 14 * 3600 - TimeComponent::UtcOffset();
    EXPECT_EQ(Challenges().GetRefillRemainTime(), midnight - Start);

    // The new day raises an empty stock to the three free tickets, but leaves a stock of 5 alone.
    Challenges().UpdateActiveDay();
    EXPECT_EQ(Model().Tickets, 3);
    Model().Tickets = 5;
    Challenges().UpdateActiveDay();
    EXPECT_EQ(Model().Tickets, 5) << "the day's top-up never lowers the stock";
}

TEST_F(ChallengesTest, SpendingTakesTheTicketResourceFirstAndAFreeTicketWithoutOne) {
    // A fast completion pays for the stage before the current one, so the model needs a stage
    // above 1.
    Model().Stage = 2;
    ASSERT_EQ(Challenges().GetTickets(), 3);
    // A ticket held as a resource counts on top of the free ones: 3 + 1 = 4.
    Profile->Resources().AddResource(Ticket.Get(), 1, "Test");
    EXPECT_EQ(Challenges().GetTickets(), 4);

    SetNow(Start + 100);
    Challenges().FastComplete();
    // The resource is used up while the free tickets stay at 3, so the order of spending shows in
    // both numbers.
    EXPECT_EQ(Profile->Resources().GetResourceCount(Ticket.Get()), 0);
    EXPECT_EQ(Model().Tickets, 3);
    EXPECT_EQ(Model().RefillStartTimestamp, Start + 100) << "time with a full stock is never counted";

    SetNow(Start + 200);
    Challenges().FastComplete();
    EXPECT_EQ(Model().Tickets, 2);
    EXPECT_EQ(Model().RefillStartTimestamp, Start + 200) << "the clock starts when the first free ticket is used";
}

TEST_F(ChallengesTest, FastCompletionPaysCopiesOfThePreviousStagesRewardsAndKeepsTheStage) {
    // At stage 3 the completed stage is 2, which pays 200 gold from the table and the 5 fixed
    // gems.
    Model().Stage = 3;
    ASSERT_EQ(Challenges().GetTickets(), 3);
    const int64_t gold = Profile->Resources().Gold();
    const int64_t gems = Profile->Resources().Gems();
    Challenges().FastComplete();
    EXPECT_EQ(Profile->Resources().Gold(), gold + 200);
    EXPECT_EQ(Profile->Resources().Gems(), gems + 5) << "stage 2 takes the second fixed rewards";
    EXPECT_EQ(Model().Stage, 3);
    // The configured rewards serve as patterns for every payment, so they must keep their own
    // amounts; changing them would distort later payouts.
    EXPECT_EQ(Gold->Amount(), 1);
    EXPECT_EQ(Gems->Amount(), 5);

    // The ticket spent above started the refill clock and the time has not moved since, so no
    // refill replaces the tickets removed here.
    Model().Tickets = 0;
    Challenges().FastComplete();
    EXPECT_EQ(Profile->Resources().Gold(), gold + 200) << "without a ticket nothing is paid";
}

TEST_F(ChallengesTest, FastCompletionLeavesOutTheRewardsKeptForTheGenericFastCompletion) {
    // Column 2 would give 100 gems for stage 1, so if the flagged reward were paid the gem balance
    // would visibly change.
    Config->ModeRewards.push_back({.Reward = New<GemsReward>(1), .Column = 2, .ForFastComplete = true});
    Model().Stage = 2;
    const int64_t gems = Profile->Resources().Gems();
    Challenges().FastComplete();
    EXPECT_EQ(Profile->Resources().Gems(), gems) << "stage 1 pays no fixed gems, and the flagged 100 gems stay out";
    // The three are the gold, the flagged gems and the fixed gems of stage 2; unlike the payment,
    // this list is for the current stage.
    EXPECT_EQ(Challenges().GetRewards().size(), 3u) << "the start popup still lists them";
}

TEST_F(ChallengesTest, StagesWalkTheChallengesAndTheFixedRewardsInTurn) {
    const std::vector<std::pair<int, std::string>> cases = {{1, "A"}, {2, "B"}, {3, "A"}, {4, "B"}};
    for (const auto& [stage, arena] : cases) {
        Model().Stage = stage;
        EXPECT_EQ(Challenges().Challenge()->Levels.front().ArenaName, arena) << "stage " << stage;
        // Every stage has the gold from the table, and even stages add the fixed gems, hence 2 or
        // 1.
        const size_t expected = stage % 2 == 0 ? 2 : 1;
        EXPECT_EQ(Config->GetRewards(stage).size(), expected) << "stage " << stage;
    }
    EXPECT_EQ(Config->GetEndLevelRewards(2, true).front()->Amount(), 200);
}

TEST_F(ChallengesTest, AnInterruptedAdTicketIsRestoredPastTheLimitAndStopsTheRefill) {
    ASSERT_EQ(Challenges().GetTickets(), 3);
    // A ticket is restored only for the id this component uses for its own advertisements. Another
    // id is refused and leaves the two advertisement tickets of the day untouched.
    EXPECT_FALSE(Challenges().Restore("Shop"));
    EXPECT_EQ(Challenges().GetAdsCount(), 2);
    EXPECT_TRUE(Challenges().Restore("Challenges"));
    // The stock goes from 3 to 4, above the free limit, so there is nothing to wait for and the
    // refill time is 0.
    EXPECT_EQ(Challenges().GetTickets(), 4);
    EXPECT_EQ(Challenges().GetAdsCount(), 1);
    EXPECT_EQ(Challenges().GetRefillRemainTime(), 0);
    EXPECT_FALSE(Challenges().CanGetTicketByAds(false)) << "no advertisement can be shown here";
}

TEST_F(ChallengesTest, AWatchedAdvertisementGivesATicketAndAnAbandonedOneNothing) {
    const Handle<ScriptedAds> ads = ScriptedAds::Install();
    ASSERT_TRUE(Challenges().CanGetTicketByAds(false));
    std::vector<bool> reported;
    const auto record = [&reported](bool success) { reported.push_back(success); };
    // An abandoned advertisement still reports back, with false, but costs none of the day's two
    // attempts: both watched ones that follow are granted.
    ads->Watched = false;
    Challenges().GetTicketByAds(record);
    EXPECT_EQ(Challenges().GetTickets(), 3);
    ads->Watched = true;
    Challenges().GetTicketByAds(record);
    EXPECT_EQ(ads->LastId, "Challenges");
    EXPECT_EQ(Challenges().GetTickets(), 4);
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
    // An empty callback is accepted. This is the second advertisement watched to the end, which
    // brings the count from 2 to 0.
    Challenges().GetTicketByAds({});
    EXPECT_EQ(Challenges().GetAdsCount(), 0);
    EXPECT_FALSE(Challenges().CanGetTicketByAds(false)) << "the day's advertisement tickets are used up";
}

TEST_F(ChallengesTest, TheStagesListReachesTwentyPastATenthOfTheCampaignLevelAndOpensAtTheStageToPlay) {
    engine::Screen::SetWindowSize(1080, 1920);
    static_cast<MainChainComponent::Model&>(*Profile->MainChain().SavedData()).Level = 157;
    Model().Stage = 3;
    // The cell is an inactive template that the list copies for its rows. The list is 500 high and
    // a cell 100, so only a few of the 35 stages are shown at once and the opening position
    // matters.
    const Handle<ChallengesUI> list = SpawnWith<ChallengesUI>(R"({ "Rect": "Fill", "Canvas": {},
      "ChallengesUI": { "ViewTemplate": "Cell:ChallengeStageCellUI", "Scroller": "List:RecyclingList" },
      "Children": [
        { "Name": "Cell", "Active": false, "Rect": { "Size": [400, 100] },
          "ChallengeStageCellUI": { "Passed": "Passed", "Current": "Current", "AheadFade": "Fade" },
          "Children": [ { "Name": "Passed" }, { "Name": "Current" }, { "Name": "Fade" } ] },
        { "Name": "List", "Rect": { "Size": [400, 500] }, "RecyclingList": {} } ] })");
    // The list needs frames to run before it has active cells to inspect.
    RunFrames(2);

    EXPECT_EQ(list->GetNumberOfCells(), 35) << "157 / 10 + 20, more than the two challenges";
    const auto& cells = list->Scroller->ActiveCells();
    ASSERT_FALSE(cells.empty());
    // Cells are indexed from 0 and stages from 1, so stage 3 is index 2.
    EXPECT_EQ(cells.front()->DataIndex, 2) << "the list opens at stage 3";
    for (const Handle<engine::ListCell>& shown : cells) {
        const auto& cell = static_cast<const ChallengeStageCellUI&>(*shown);
        const int stage = cell.DataIndex + 1;
        EXPECT_EQ(cell.Passed->IsActiveSelf(), stage < 3) << stage;
        EXPECT_EQ(cell.Current->IsActiveSelf(), stage == 3) << stage;
        EXPECT_EQ(cell.AheadFade->IsActiveSelf(), stage > 3) << stage;
    }
    static_cast<MainChainComponent::Model&>(*Profile->MainChain().SavedData()).Level = 1;
    // At level 1 the formula gives 1 / 10 + 20 = 20, fewer than the 24 challenges, so the larger
    // number wins. The added entries all share one challenge object, which is enough because only
    // their count is read.
    Config->Challenges.resize(24, Challenge("C"));
    EXPECT_EQ(list->GetNumberOfCells(), 24) << "never fewer cells than challenges";
}

}
}
