/*
 * Runs the lab's event through its whole life on a real profile: activation when the menu loads,
 * spending and collecting during a run, saving and reloading, and the compensation mail at the
 * end. Time moves only through SetClock, and the component reacts to a run's start or end at the
 * next BeforeMainMenuLoaded, so tests set the clock first and then call it. The fixture keeps the
 * event's configuration in Event, shared with every profile made from it, which lets a test adjust
 * it before StartRun. SaveAndReload replaces the profile, and the helpers then reach the new one.
 */
#include "modes/virus_lab/state/VirusLabProfileTest.h"

#include "engine/reflect/Serializer.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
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
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/PriceConsumeType.h"
#include "modes/virus_lab/menu/VirusLabCompensationProvider.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabFlagConfig.h"
#include "support/EngineTest.h"

#include <climits>

namespace game {
namespace {

/// A current profile with the virus-lab event: runs of 100,000 s every 200,000 s numbered from 1, the running one
/// begun 100 s ago, three maps, 40 start coins and a return to the base after 20 minutes.
class VirusLabComponentTest : public VirusLabProfileTest {
protected:
    VirusLabComponentTest() {
        LaunchNow(*Event);
        Event->StartCoins = 40;
        Event->GemsPerCoinCompensation = 2;
        Event->ReturnToBaseMinutes = 20;
        for (const char* name : {"Lab0", "Lab1", "Lab2"}) {
            VirusLabConfig::Map map;
            map.LandscapeName = name;
            map.FarmTitle = std::string(name) + ".farms";
            Event->Maps.push_back(map);
        }
        // The clock and the configuration have to be in place first, because Load starts the
        // profile straight away.
        SetClock(Now);
        Load(New<ProfileModel>());
    }

    /// A profile made from the record, loaded and started as at a game start.
    void Load(const Ref<ProfileModel>& record) {
        // The old profile stops being current before its replacement is built, so nothing meets it
        // while the new one loads.
        IGetCurrentPlayer::SetProfile(nullptr);
        MakeProfileFrom(record);
        Profile->GameStart();
    }

    /// The saved record of the profile as it stands, read back into a new profile.
    void SaveAndReload() {
        const Json saved = Profile->Save().ToJson();
        // The record goes through JSON text and back, so only what is really written survives;
        // state held only in memory is lost.
        Load(ProfileModel::FromJson(Json::Parse(saved.Dump())));
    }

    void StartRun() {
        // GameStart alone is not relied on for activation; loading the main menu is what starts
        // the run.
        Profile->BeforeMainMenuLoaded();
        ASSERT_TRUE(VirusLab().IsActive());
    }
};

TEST_F(VirusLabComponentTest, ActivationStartsARunOnTheMapOfItsNumber) {
    StartRun();
    EXPECT_EQ(VirusLab().Coins(), 40);
    // The map's index is the run's number modulo the number of maps: 1 % 3 = 1.
    EXPECT_EQ(VirusLab().LandscapeName(), "Lab1") << "run 1 of three maps";
    ASSERT_NE(VirusLab().GetMap(), nullptr);
    EXPECT_EQ(VirusLab().GetFarmTitle(), "Lab1.farms");
    EXPECT_EQ(VirusLab().GetLandscapeToLoad(), "Lab1");
    EXPECT_EQ(VirusLab().HeroLevel(), 1);
}

TEST_F(VirusLabComponentTest, RunsCycleThroughTheMapsByTheMagnitudeOfTheirNumber) {
    // The sign is dropped before the modulo: |-4| % 3 = 1 gives Lab1, whereas a plain -4 % 3 is -1
    // in C++ and would index outside the list.
    const std::vector<std::pair<int, std::string>> cases = {{5, "Lab2"}, {-4, "Lab1"}, {3, "Lab0"}, {0, "Lab0"}};
    for (const auto& [number, map] : cases) {
        VirusLab().Activate(number, Now, Now + LaunchLength);
        EXPECT_EQ(VirusLab().LandscapeName(), map) << number;
    }
}

TEST_F(VirusLabComponentTest, CoinsAndCashChangeOnlyByWhatTheyCover) {
    StartRun();
    int coinEvents = 0;
    int cashEvents = 0;
    VirusLab().OnCoinsChanged.Add([&] { ++coinEvents; });
    VirusLab().OnCashChanged.Add([&] { ++cashEvents; });
    // Zero and more than the balance are both refused without raising an event, while spending
    // exactly the balance of 40 is allowed.
    EXPECT_FALSE(VirusLab().SpendCoins(0));
    EXPECT_FALSE(VirusLab().SpendCoins(41));
    EXPECT_EQ(coinEvents, 0);
    EXPECT_TRUE(VirusLab().SpendCoins(40));
    EXPECT_EQ(VirusLab().Coins(), 0);
    EXPECT_EQ(VirusLab().SpentCoins(), 40);
    EXPECT_EQ(coinEvents, 1);

    VirusLab().AddCash(0);
    EXPECT_EQ(cashEvents, 0) << "cash below 1 is ignored";
    VirusLab().AddCash(25);
    EXPECT_FALSE(VirusLab().SpendCash(26));
    EXPECT_TRUE(VirusLab().SpendCash(10));
    EXPECT_EQ(VirusLab().Cash(), 15);
    EXPECT_EQ(VirusLab().SpentCash(), 10);
    // Only the accepted changes count: adding 25 and spending 10. The ignored 0 and the refused 26
    // raise nothing.
    EXPECT_EQ(cashEvents, 2);
}

TEST_F(VirusLabComponentTest, CoinsGotWhileTheSceneIsClosedCountAsNotSeenUntilTheMenuOpens) {
    StartRun();
    VirusLab().AddCoins(30);
    EXPECT_EQ(VirusLab().NotSeenCoins, 30);
    // Opening the popup makes the scene visible, so the next 5 coins are added to the balance but
    // not to the unseen ones. The 30 already counted stay until the main menu loads.
    VirusLab().OnPopupOpened();
    VirusLab().AddCoins(5);
    EXPECT_EQ(VirusLab().NotSeenCoins, 30);
    Profile->BeforeMainMenuLoaded();
    EXPECT_EQ(VirusLab().NotSeenCoins, 0);
    EXPECT_FALSE(VirusLab().IsVisible);
}

TEST_F(VirusLabComponentTest, FloorCoinsAreCreditedOnceAndNeverGoBelowZero) {
    StartRun();
    VirusLab().AddFloorCoins(12);
    // The full 20 are credited even though 12 were dropped, giving 40 + 20 = 60; only the floor
    // count is held at 0. Dropping coins doesn't change the balance, collecting does.
    VirusLab().CollectFloorCoins(20);
    EXPECT_EQ(VirusLab().FloorCoins(), 0) << "more picked up than dropped";
    EXPECT_EQ(VirusLab().Coins(), 60);
    VirusLab().AddFloorCoins(12);
    VirusLab().CollectAllFloorCoins();
    EXPECT_EQ(VirusLab().Coins(), 72);
    int events = 0;
    VirusLab().OnCoinsChanged.Add([&] { ++events; });
    VirusLab().CollectAllFloorCoins();
    EXPECT_EQ(events, 0) << "nothing on the floor, nothing raised";
}

TEST_F(VirusLabComponentTest, OnlyRealMoneyPurchasesCountTheirCoins) {
    StartRun();
    // The bundle mixes event coins with gems, so the count of 100 shows that the 50 gems are left
    // out.
    ReceivedRewards received;
    received.Add(VirusLabCoinsReward().WithAmount(100), std::nullopt);
    received.Add(New<GemsReward>(50), std::nullopt);
    Profile->Resources().OnCompleteShopItemPurchase(PriceConsumeType::InApp, received);
    EXPECT_EQ(VirusLab().InAppCoins(), 100);
    // The same bundle paid for with gems leaves the count as it was: the way of paying decides,
    // not the contents.
    Profile->Resources().OnCompleteShopItemPurchase(PriceConsumeType::Gems, received);
    EXPECT_EQ(VirusLab().InAppCoins(), 100);
}

TEST_F(VirusLabComponentTest, TheSavedPositionExpiresAtTheBoundInclusive) {
    StartRun();
    EXPECT_FALSE(VirusLab().IsHeroPositionExpired()) << "no position saved";
    VirusLab().SaveHeroPosition({3, 4});
    // The bound is 20 * 60 = 1200 seconds after saving: at 1199 the position still holds, at 1200
    // it has expired.
    SetClock(Now + 20 * 60 - 1);
    EXPECT_FALSE(VirusLab().IsHeroPositionExpired());
    SetClock(Now + 20 * 60);
    EXPECT_TRUE(VirusLab().IsHeroPositionExpired());
}

TEST_F(VirusLabComponentTest, AFlagIsAnnouncedOnceAndEndsThePrologue) {
    const Ref<VirusLabFlagConfig> flag = New<VirusLabFlagConfig>();
    flag->FlagId = 3;
    // Run 1 plays on the map at index 1, so the prologue is configured there, and before the run
    // starts.
    Event->Maps[1].PrologueLandscapeName = "Lab1Prologue";
    Event->Maps[1].PrologueFinishedFlag = flag;
    StartRun();
    EXPECT_TRUE(VirusLab().IsPrologue());
    EXPECT_EQ(VirusLab().GetLandscapeToLoad(), "Lab1Prologue");
    int events = 0;
    VirusLab().OnFlagsChanged.Add([&] { ++events; });
    VirusLab().SaveHeroPosition({1, 1});
    VirusLab().FinishPrologue();
    // The prologue's end has already set this flag, so the two calls raise one event between them.
    VirusLab().SetFlag(*flag);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(VirusLab().IsPrologue());
    // The saved position belonged to the prologue's landscape; it is dropped because the next load
    // opens Lab1 instead.
    EXPECT_FALSE(VirusLab().HasHeroPosition());
    EXPECT_EQ(VirusLab().GetLandscapeToLoad(), "Lab1");
}

TEST_F(VirusLabComponentTest, MapsAndSetsSurviveASaveAndALaterDuplicateWins) {
    StartRun();
    Saved().SkillLevels[7] = 2;
    Saved().SkillLevels[9] = 1;
    Saved().Flags.insert(3);
    VirusLab().GetFarm(4).Level = 2;
    VirusLab().SetQuestProgress(5, 2, 7);
    VirusLab().SavePosition(11, {1.5f, -2});
    VirusLab().SaveQuestItemRegen(0, 8, 2, 99);
    // BeforeWrite copies the maps and sets into plain lists for the record. It is called by hand
    // here to look at those lists; SaveAndReload below covers the whole path.
    Saved().BeforeWrite();
    ASSERT_EQ(Saved().SkillLevelsSerialized.size(), 2u);
    EXPECT_EQ(Saved().SkillLevelsSerialized[0].Id, 7);
    EXPECT_EQ(Saved().SkillLevelsSerialized[0].Level, 2);
    EXPECT_EQ(Saved().FlagsSerialized, std::vector<std::int32_t>{3});

    SaveAndReload();
    EXPECT_EQ(Saved().SkillLevels.At(9), 1);
    EXPECT_TRUE(Saved().Flags.contains(3));
    EXPECT_EQ(VirusLab().GetFarmLevel(4), 2);
    EXPECT_EQ(VirusLab().GetQuestProgress(5, 2), 7);
    EXPECT_EQ(VirusLab().TryGetPosition(11).value().X, 1.5f);
    EXPECT_EQ(VirusLab().TryGetQuestItemRegen(0, 8).value(), std::pair(2, 99));

    // Id 4 appears twice with counts 1 and 3. Entries are applied in order and overwrite, so the
    // result is 3, not the first count or the sum of 4.
    Load(ProfileModel::FromJson(Json::Parse(R"({"VirusLab": {"QuestItemsSerialized":
        [{"Id": 4, "Count": 1}, {"Id": 4, "Count": 3}]}})")));
    EXPECT_EQ(VirusLab().GetQuestItemCount(4), 3);
    EXPECT_TRUE(Saved().Farms.empty()) << "a record without the other lists leaves them empty";
}

TEST_F(VirusLabComponentTest, AnInterruptedCutsceneIsUndoneAtTheNextStartButStaysPending) {
    StartRun();
    VirusLab().AddCash(10);
    VirusLab().AddPendingCutscene(3);
    // The lock takes a snapshot with 10 cash and without flag 8; everything changed after it can
    // be undone.
    VirusLab().LockSave();
    const std::string firstSnapshot = Saved().SaveSnapshot;
    VirusLab().AddCash(50);
    Saved().Flags.insert(8);
    // If this call took a new snapshot, it would hold 60 cash and flag 8, and the rollback would
    // no longer reach the state before the cutscene.
    VirusLab().LockSave();
    EXPECT_EQ(Saved().SaveSnapshot, firstSnapshot) << "a second lock keeps the first snapshot";

    // The record is saved while still locked, as when the game is closed mid-cutscene. The next
    // start restores the snapshot and empties it, but cutscene 3 stays pending so it can be played
    // again.
    SaveAndReload();
    EXPECT_EQ(VirusLab().Cash(), 10);
    EXPECT_FALSE(Saved().Flags.contains(8));
    EXPECT_TRUE(Saved().SaveSnapshot.empty());
    EXPECT_EQ(VirusLab().PendingCutscenes(), std::vector<std::int32_t>{3});

    VirusLab().LockSave();
    VirusLab().AddCash(5);
    // Unlocking gives up the snapshot, so the rollback that follows has nothing to restore and the
    // 5 cash stays: 10 + 5 = 15.
    VirusLab().UnlockSave();
    VirusLab().RollbackSave();
    EXPECT_EQ(VirusLab().Cash(), 15) << "a finished cutscene is not undone";
}

TEST_F(VirusLabComponentTest, TheEndOfARunMailsTheCoinsLeftAsGemsAndClearsThem) {
    StartRun();
    VirusLab().SetCoins(40);
    // The run began at Now - 100 and lasts LaunchLength, so this is one second past its end.
    SetClock(Now - 100 + LaunchLength + 1);
    Profile->BeforeMainMenuLoaded();
    EXPECT_FALSE(VirusLab().IsActive());
    EXPECT_EQ(VirusLab().Coins(), 0);
    const std::vector<Ref<MailboxComponent::Mail>> mails = Profile->Mailbox().Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]->Header, "viruslab.mail.header");
    ASSERT_EQ(mails[0]->Rewards.size(), 1u);
    EXPECT_EQ(mails[0]->Rewards[0].Id, "VirusLabCompensation");
    // 40 coins at 2 gems each make 80; the amount travels in the reward's payload.
    EXPECT_EQ(VirusLabCompensationProvider::Data::FromJson(mails[0]->Rewards[0].Payload).Gems, 80);
}

TEST_F(VirusLabComponentTest, GemsPastWhatTheMailCarriesArePaidAsTheMostItCan) {
    StartRun();
    // 2,000,000,000 coins * 2 = 4,000,000,000 gems, above the 32-bit limit of 2,147,483,647. The
    // product has to be taken in a wider type and then clamped.
    VirusLab().SetCoins(2000000000);
    SetClock(Now - 100 + LaunchLength + 1);
    Profile->BeforeMainMenuLoaded();
    const std::vector<Ref<MailboxComponent::Mail>> mails = Profile->Mailbox().Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(VirusLabCompensationProvider::Data::FromJson(mails[0]->Rewards[0].Payload).Gems, INT32_MAX)
        << "4 billion does not wrap to a negative payment";
}

TEST_F(VirusLabComponentTest, NoMailWithoutCoinsLeft) {
    StartRun();
    VirusLab().SetCoins(0);
    SetClock(Now - 100 + LaunchLength + 1);
    Profile->BeforeMainMenuLoaded();
    EXPECT_TRUE(Profile->Mailbox().Mails().empty());
}

TEST_F(VirusLabComponentTest, APassBoughtInTheRunBeforeDisablesTheNextRunsSale) {
    StartRun();
    VirusLab().BattlePassData().HasPass = true;
    SetClock(Now - 100 + LaunchLength + 1);
    Profile->BeforeMainMenuLoaded();
    // Runs start every two launch lengths, so run 2 begins at Now - 100 + 2 * LaunchLength; this
    // is ten seconds into it.
    SetClock(Now - 100 + 2 * LaunchLength + 10);
    Profile->BeforeMainMenuLoaded();
    ASSERT_TRUE(VirusLab().IsActive());
    EXPECT_EQ(VirusLab().ActivatedNum(), 2);
    EXPECT_EQ(VirusLab().BattlePassData().Sale, BattlePassComponent::SaleStatus::Disabled);

    // The pass is marked as bought in run 2 as well, so the later result depends on the gap
    // between runs and not on a missing purchase.
    VirusLab().BattlePassData().HasPass = true;
    SetClock(Now - 100 + 2 * LaunchLength + LaunchLength + 1);
    Profile->BeforeMainMenuLoaded();
    // Run 3 would start at 4 launch lengths and run 4 starts at 6. The menu is never loaded during
    // run 3, so the last run played is not the one directly before, and the sale is not disabled.
    SetClock(Now - 100 + 6 * LaunchLength + 10);
    Profile->BeforeMainMenuLoaded();
    EXPECT_EQ(VirusLab().ActivatedNum(), 4) << "run 3 was skipped";
    EXPECT_EQ(VirusLab().BattlePassData().Sale, BattlePassComponent::SaleStatus::None);
}

TEST_F(VirusLabComponentTest, TheStartEventGoesOutOnceARun) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    StartRun();
    // Activation may already have sent events of this name, so the count is taken as a baseline
    // and only the increase is checked.
    const size_t atActivation = analytics->Sent("VirusLabStart").size();  // the timed event's own tech event
    VirusLab().OnPopupOpened();
    VirusLab().OnPopupClosed();
    VirusLab().OnPopupOpened();
    EXPECT_EQ(analytics->Sent("VirusLabStart").size(), atActivation + 1);
}

}
}
