/*
 * Fires attempts of three shots at weighted sectors and checks when the main sector may be hit,
 * when it must be hit and what it pays. The fixture puts the event in its seventh launch on a full
 * profile; Shoot makes paid attempts one by one and returns the sectors hit, which the tests
 * compare with the wallet and the analytics. The attempt count carries over between calls, so
 * earlier shots decide where a test stands in the window. One test checks the configuration alone,
 * and the last one opens the popup.
 */
#include "core/services/TimeController.h"
#include "engine/scene/Templates.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/events/TimedEventTest.h"
#include "meta/events/roulette_shooting/RouletteShootingCompensationProvider.h"
#include "meta/events/roulette_shooting/RouletteShootingComponent.h"
#include "meta/events/roulette_shooting/RouletteShootingDelegates.h"
#include "meta/events/roulette_shooting/RouletteShootingUI.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

using Sector = RouletteShootingConfig::ShootingSectorData;

Sector GoldSector(int gold, int weight) {
    Sector sector;
    sector.Reward = New<GoldReward>(gold);
    sector.Weight = weight;
    return sector;
}

/// A current profile with the roulette shooting in its seventh launch: three sectors, the main one (index 0) with a
/// weight so large that, once allowed, it takes nearly every shot; the default window of 20 to 35 attempts, three
/// shots an attempt, three main rewards to choose from and milestones at 10 and 40 attempts.
class RouletteShootingComponentTest : public TimedEventTest {
protected:
    RouletteShootingComponentTest() {
        // The tests expect launch 7 to preselect main reward index 1, worth 200 gems, so another
        // number here can change their amounts.
        LaunchNow(*Event, 7);
        Event->ChipsResource = Chip;
        Event->FreeAttemptsDaily = 2;
        // The main sector starts with weight 0, so only the guarantee can bring it; tests that
        // want it drawn raise the weight themselves. Its 1 gold is not paid out, because the
        // chosen main reward takes its place.
        Event->Sectors = {GoldSector(1, 0), GoldSector(10, 1), GoldSector(20, 1)};
        Event->MainSector.Rewards = {New<GemsReward>(100), New<GemsReward>(200), New<GemsReward>(300)};
        Event->AttemptsRewards = {{.Attempts = 10, .Reward = New<GoldReward>(1000)},
                                  {.Attempts = 40, .Reward = New<GoldReward>(4000)}};
        Mail->RewardProviders.push_back(
            {.Id = RouletteShootingCompensationProvider::Id, .Provider = New<RouletteShootingCompensationProvider>()});
        MakeProfile({Event, Mail, WalletConfig});
        Profile->GameStart();
        Profile->BeforeMainMenuLoaded();
    }

    RouletteShootingComponent& Shooting() const { return Profile->RouletteShooting(); }
    ResourcesComponent& Wallet() const { return Profile->Resources(); }

    /// Paid attempts one at a time; the sectors each attempt hit.
    std::vector<std::vector<int>> Shoot(int attempts) {
        // Each round adds the one chip it spends, so no attempt fails for lack of chips and the
        // daily free attempts stay untouched. EXPECT_TRUE is used because ASSERT_TRUE cannot stand
        // in a function that returns a value.
        std::vector<std::vector<int>> hits;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            Wallet().AddResource(Chip.Get(), 1, "Test");
            RouletteShootingComponent::ShotsResult result;
            EXPECT_TRUE(Shooting().PerformChipsAttempts(1, result));
            hits.push_back(result.SectorIndexes);
        }
        return hits;
    }

    static bool HitsMain(const std::vector<int>& shots) {
        return std::find(shots.begin(), shots.end(), 0) != shots.end();
    }

    Ref<RouletteShootingConfig> Event = New<RouletteShootingConfig>();
    Ref<MetaResourceRouletteChip> Chip = New<MetaResourceRouletteChip>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
};

TEST_F(RouletteShootingComponentTest, LaunchSevenPreselectsTheSecondMainRewardAndPutsItOnTheMainSector) {
    ASSERT_TRUE(Shooting().IsActive());
    EXPECT_EQ(Shooting().MainRewardIndex(), 1);
    EXPECT_EQ(Shooting().GetSectors()[0].Reward->Amount(), 200);
    // The list has indexes 0 to 2, so 5 changes nothing, while 2 takes effect on the sector at
    // once.
    Shooting().SelectMainReward(5);
    EXPECT_EQ(Shooting().MainRewardIndex(), 1) << "an index outside the list is ignored";
    Shooting().SelectMainReward(2);
    EXPECT_EQ(Shooting().GetSectors()[0].Reward->Amount(), 300);
}

TEST_F(RouletteShootingComponentTest, TheMainSectorIsClosedForTwentyAttemptsAndForcedOnTheThirtyFifth) {
    Event->Sectors[0].Weight = 0;  // once allowed, only the guarantee brings it
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    // 34 attempts cover both the closed stretch and the open one. With weight 0 none of them may
    // hit, and 35 - 34 leaves 1, which turns the guarantee on.
    const std::vector<std::vector<int>> first = Shoot(34);
    for (const std::vector<int>& shots : first) {
        EXPECT_EQ(shots.size(), 3u);
        EXPECT_FALSE(HitsMain(shots));
    }
    EXPECT_EQ(Shooting().GetMainRemainAttempts(), 1);
    EXPECT_TRUE(Shooting().IsMainSectorForced());
    const int gemsBefore = Wallet().Gems();
    // Copied, not bound by reference: the outer list returned by Shoot is gone once this statement
    // ends.
    const std::vector<int> forced = Shoot(1).front();
    EXPECT_EQ(forced.front(), 0) << "the forced attempt opens with a shot on the main sector";
    // One payment of 200 is right, since with weight 0 the other two shots cannot reach the main
    // sector.
    EXPECT_EQ(Wallet().Gems(), gemsBefore + 200);
    EXPECT_EQ(Shooting().GetMainRemainAttempts(), 35) << "the count starts again";
    const std::vector<engine::Json> sent = analytics->Sent("RouletteMainRewardCollected");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Dump(), R"({"Attempt":35,"Id":"Gems","RewardIndex":1,"IdRoulette":"Shooting"})");
}

TEST_F(RouletteShootingComponentTest, OnceAllowedTheMainSectorIsDrawnByWeightAndEachHitGrantsTheMainReward) {
    Event->Sectors[0].Weight = 1000000;
    // The huge weight changes nothing while the sector is closed: the draw leaves it out for the
    // first 20 attempts.
    for (const std::vector<int>& shots : Shoot(20)) {
        EXPECT_FALSE(HitsMain(shots));
    }
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    const int gemsBefore = Wallet().Gems();
    const std::vector<int> shots = Shoot(1).front();
    const auto mainHits = std::count(shots.begin(), shots.end(), 0);
    // Against a weight of 1000000 the other two sectors have 2 together, so a shot misses about
    // twice in a million. Two hits or more show that the first one does not close the sector for
    // the rest of the attempt.
    EXPECT_GE(mainHits, 2);
    EXPECT_EQ(Wallet().Gems(), gemsBefore + 200 * static_cast<int>(mainHits));
    // Gems are paid per hit, but the event is sent once per attempt, however many of its shots
    // hit.
    EXPECT_EQ(analytics->Sent("RouletteMainRewardCollected").size(), 1u) << "one attempt, one main hit";
}

TEST_F(RouletteShootingComponentTest, WithoutAWindowTheMainSectorIsDrawnFromTheFirstAttemptAndNeverForced) {
    // A maximum of 0 switches the whole window off, the default minimum of 20 included, so attempt
    // 1 may already hit.
    Event->MainSector.MaxAttempts = 0;
    Event->Sectors[0].Weight = 1000000;
    EXPECT_FALSE(Shooting().IsMainSectorForced());
    EXPECT_TRUE(HitsMain(Shoot(1).front()));
}

TEST_F(RouletteShootingComponentTest, APressSpendsItsChipsCutToTheRollLimitAndFiresThreeShotsEach) {
    RouletteShootingComponent::ShotsResult result;
    EXPECT_TRUE(Shooting().PerformFreeAttempt(result));
    EXPECT_EQ(result.SectorIndexes.size(), 3u);
    EXPECT_TRUE(Shooting().PerformFreeAttempt(result));
    EXPECT_FALSE(Shooting().PerformFreeAttempt(result)) << "two free attempts a day";
    // A refused call also empties the result, which still held the three shots of the previous
    // attempt.
    EXPECT_TRUE(result.SectorIndexes.empty());
    EXPECT_FALSE(Shooting().PerformChipsAttempts(4, result)) << "no chips";
    Wallet().AddResource(Chip.Get(), 4, "Test");
    // Six are asked for but four chips are held, so four attempts fire 4 * 3 = 12 shots; with the
    // two free ones the total is 6.
    EXPECT_TRUE(Shooting().PerformChipsAttempts(6, result));
    EXPECT_EQ(result.SectorIndexes.size(), 12u);
    EXPECT_EQ(Shooting().Chips(), 0);
    EXPECT_EQ(Shooting().TotalMadeAttempts(), 6);
    Wallet().AddResource(Chip.Get(), 25, "Test");
    // The fixture sets no roll limit, so 10 is the configuration's own default.
    EXPECT_EQ(Shooting().GetMaxChipsAttemptsCanPerform(), 10);
}

TEST_F(RouletteShootingComponentTest, MilestonesCollectOnlyWhenReachedAndTheRestIsMailedAtTheEnd) {
    EXPECT_FALSE(Shooting().CollectAttemptReward(0)) << "not reached";
    Shoot(9);
    EXPECT_EQ(Shooting().GetAttemptRewardMadeAttempts(0), 9);
    EXPECT_FALSE(Shooting().CanCollectAttemptReward(0));
    Shoot(1);
    EXPECT_TRUE(Shooting().CanCollectAttemptReward(0));
    RouletteShootingNotification badge;
    // Chips, free attempts and the gift are used up so that only the waiting milestone can light
    // the badge. The two free attempts bring the count to 12, still short of 40.
    Wallet().SubstractResource(Chip.Get(), Shooting().Chips(), "Test");
    RouletteShootingComponent::ShotsResult result;
    Shooting().PerformFreeAttempt(result);
    Shooting().PerformFreeAttempt(result);
    Shooting().CollectShopPackDailyGift();
    EXPECT_TRUE(badge.IsMet()) << "a milestone waits with no chip and no free attempt";
    // One second past the end. The clock moves first because the ended launch mails its unclaimed
    // milestones during BeforeMainMenuLoaded.
    SetClock(Now - 100 + LaunchLength + 1);
    Profile->BeforeMainMenuLoaded();
    const std::vector<Ref<MailboxComponent::Mail>> mails = Profile->Mailbox().Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]->Header, "rouletteshooting.mail.header");
    EXPECT_EQ(mails[0]->Rewards[0].Id, "RouletteShootingCompensation");
    EXPECT_EQ(mails[0]->Rewards[0].Payload, R"({"AttemptsRewardsIndexes":[0]})");
    const RewardList rewards = mails[0]->GetRewards(*Mail, false);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Amount(), 1000);
}

TEST_F(RouletteShootingComponentTest, AReachedMilestoneIsGrantedOnceAndToldToTheAnalytics) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    Shoot(10);
    const std::int64_t gold = Wallet().Gold();
    const Ref<ReceivedRewards> received = Shooting().CollectAttemptReward(0);
    ASSERT_TRUE(received);
    EXPECT_EQ(Wallet().Gold(), gold + 1000);
    EXPECT_TRUE(Shooting().IsAttemptRewardCollected(0));
    EXPECT_FALSE(Shooting().CanCollectAttemptReward(0));
    EXPECT_FALSE(Shooting().CollectAttemptReward(0)) << "collected once";
    const std::vector<engine::Json> sent = analytics->Sent("RouletteRewardCollected");
    // One event for two calls: the second collect is refused, gives null and reports nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Dump(), R"({"Number":0,"IdRoulette":"Shooting"})");
}

TEST_F(RouletteShootingComponentTest, TheBuildCheckNamesTheFirstFaultOfTheMainSector) {
    struct Case {
        std::function<void(RouletteShootingConfig&)> Break;
        std::string Message;
    };
    // The order of the checks matters: a maximum of 0 also puts the default minimum of 20 out of
    // range, yet the message about the maximum must come first. A minimum of 35 equals the default
    // maximum, index 3 is one past the three sectors, and clearing the weights of sectors 1 and 2
    // leaves nothing beside the main one to draw.
    const std::vector<Case> cases = {
        {[](RouletteShootingConfig& c) { c.MainSector.MaxAttempts = 0; }, "MaxAttempts должен быть больше нуля"},
        {[](RouletteShootingConfig& c) { c.MainSector.MinAttempts = 35; }, "MinAttempts должен быть в диапазоне"},
        {[](RouletteShootingConfig& c) { c.MainSector.SectorIndex = 3; }, "SectorIndex вне диапазона Sectors"},
        {[](RouletteShootingConfig& c) { c.Sectors[0].Weight = 0; }, "У сектора главной награды должен быть вес"},
        {[](RouletteShootingConfig& c) { c.Sectors[1].Weight = c.Sectors[2].Weight = 0; }, "Нужен хотя бы один сектор"},
        {[](RouletteShootingConfig& c) { c.MainSector.Rewards.clear(); }, "пустой список наград"},
    };
    const auto sound = [] {
        const Ref<RouletteShootingConfig> config = New<RouletteShootingConfig>();
        config->Sectors = {GoldSector(1, 1), GoldSector(10, 1), GoldSector(20, 1)};
        config->MainSector.Rewards = {New<GemsReward>(100)};
        return config;
    };
    // An empty string means no fault; without this check a case could pass on a fault that was
    // there before its change.
    EXPECT_EQ(sound()->ValidateMainSector(), "");
    for (const Case& entry : cases) {
        const Ref<RouletteShootingConfig> config = sound();
        entry.Break(*config);
        EXPECT_NE(config->ValidateMainSector().find(entry.Message), std::string::npos) << entry.Message;
    }
}

}

TEST_F(RouletteShootingComponentTest, TheChipsButtonTellsTheChipsAndLeavesTheShotCountToTheFreeButton) {
    Localization::LoadAtOnce();
    RouletteShootingComponent::ShotsResult result;
    // With both free attempts spent, the screen has to offer the chips button in place of the free
    // one.
    Shooting().PerformFreeAttempt(result);
    Shooting().PerformFreeAttempt(result);
    Wallet().AddResource(Chip.Get(), 4, "Test");
    Event->UI = Templates::Load<RouletteShootingUI>("Roulette/RouletteShootingPopup");
    // The popup needs an interface to open in, so both scene objects exist before
    // OpenRouletteShooting is called.
    Spawn(R"({ "GameManagers": {}, "AndroidBackButton": {} })");
    Spawn(R"({ "Name": "Interface", "Rect": "Fill", "Canvas": {}, "UI": {} })");
    UI::OpenRouletteShooting();
    RunFrames();
    ASSERT_EQ(UI::PopupsCount(), 1);
    const Handle<RouletteShootingUI> screen = UI::ActivePopup()->GetComponent<RouletteShootingUI>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->SpinFreeContainer->IsActiveSelf());
    EXPECT_TRUE(screen->SpinChipsContainer->IsActiveSelf());
    EXPECT_NE(screen->SpinChipsButtonText->PlainText().find("4/4"), std::string::npos)
        << screen->SpinChipsButtonText->PlainText();
    EXPECT_EQ(screen->SpinAttemptsText->GetText(), "") << "the shot count stands beside the free button only";
    UI::DestroyAllPopups();
}

}
