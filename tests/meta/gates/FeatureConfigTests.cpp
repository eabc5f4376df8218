/*
 * Checks when a feature gate is open and what it says while closed. The fixture fixes the time,
 * loads a profile and makes it current; gates and conditions hold no profile themselves and look
 * up the current one when asked. A gate opens through its condition, or through a mark saved in
 * the prefs under its asset name, but a switch that disables the feature overrides both. Tests
 * move the level or the clock and ask the same gate again. The last two cover the authored assets
 * and the cost of asking.
 */
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/gates/FeatureConditions.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/HeroItem.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/pets/PetItem.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/server_client/MaintenanceHandler.h"
#include "meta/server_client/VersionResponse.h"
#include "presentation/localisation/Localization.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A current profile on a trusted clock, and gates made in place.
class FeatureGateTest : public EngineTest {
protected:
    FeatureGateTest() {
        Localization::LoadAtOnce();
        // The profile takes its creation time from the clock, so the clock has to stand at Start
        // before the load; the test of days since creation counts from there.
        SetClock(Start);
        Profile = New<PlayerProfile>("P", New<ProfileModel>(), ProfileConfigs{});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    ~FeatureGateTest() override { DateTime::SetClock({}); }

    // Sets the local clock and the server's timestamp to one moment, so that the two agree. The
    // lambda holds its own copy of the time and outlives this call.
    static void SetClock(DateTime utc) {
        DateTime::SetClock([utc] { return utc; });
        TimeController::Instance().SetServerTimestamp(static_cast<int>((utc - DateTime::UnixEpoch()).TotalSeconds()));
    }

    // The last part of the path becomes the gate's name, which serves as its prefs key, its key in
    // the server's list and the start of its text keys. A null condition makes a gate that is
    // open.
    static Ref<FeatureConfig> Gate(const std::string& name, Ref<FeatureConfig::ICondition> condition) {
        auto gate = New<FeatureConfig>();
        gate->SetAssetPath("Features/Gates/" + name);
        gate->UnlockCondition = std::move(condition);
        return gate;
    }

    // Serves for each condition type that has a Level field, such as ByLevel and OnLevel.
    template <class T>
    static Ref<T> AtLevel(int32_t level) {
        auto condition = New<T>();
        condition->Level = level;
        return condition;
    }

    void SetLevel(int level) { Profile->MainChain().CheatSetLevel(level); }

    const DateTime Start = DateTime(2026, 3, 2, 10, 0, 0, DateTimeKind::Utc);
    Ref<PlayerProfile> Profile;
};

/// A quest condition whose answer the test sets.
struct FixedQuestCondition final : IQuestCondition {
    bool Met = false;
    bool IsMet() const override { return Met; }
};

TEST_F(FeatureGateTest, ByLevelOpensAboveItsLevelAndShowsTheNextOne) {
    const Ref<FeatureConfig> gate = Gate("Shop", AtLevel<FeatureConfig::ByLevel>(4));
    SetLevel(4);
    EXPECT_FALSE(gate->IsUnlocked());
    SetLevel(5);
    EXPECT_TRUE(gate->IsUnlocked());
    // The condition wants a level above 4, so the level to show the player is 4 + 1 = 5. A gate
    // without a condition reports 0.
    EXPECT_EQ(gate->UnlockLevel(), 5);
    EXPECT_EQ(Gate("Free", nullptr)->UnlockLevel(), 0);
    EXPECT_TRUE(Gate("Free", nullptr)->IsUnlocked());

    // OnLevel holds at its own level alone and closes again at the next, unlike ByLevel.
    const auto onLevel = AtLevel<FeatureConfig::OnLevel>(5);
    EXPECT_TRUE(onLevel->IsAvailable());
    SetLevel(6);
    EXPECT_FALSE(onLevel->IsAvailable());
}

TEST_F(FeatureGateTest, MarkKeepsAFeatureUnlockedUnlessItIsDisabled) {
    const Ref<FeatureConfig> gate = Gate("Arena", AtLevel<FeatureConfig::ByLevel>(10));
    SetLevel(2);
    EXPECT_FALSE(gate->IsUnlockedPrefsState());
    gate->MarkShown();
    // The mark is stored under the asset name. It opens the gate at level 2 although the condition
    // asks for more than 10.
    EXPECT_EQ(Profile->Prefs().GetInt("Arena"), 1);
    EXPECT_TRUE(gate->IsUnlockedPrefsState());
    EXPECT_TRUE(gate->IsUnlocked());

    gate->DisableFeature = true;
    EXPECT_TRUE(gate->IsDisabled());
    EXPECT_FALSE(gate->IsUnlocked());
    gate->DisableFeature = false;
    gate->DisableInProduction = true;
    // The tests run as a production build, so this flag counts here; the same fact makes
    // NonProductionBuild fail in the next test.
    EXPECT_FALSE(gate->IsUnlocked());
    gate->DisableInProduction = false;

    VersionResponse disabling;
    // The server disables features by asset name, and its list beats the saved mark as the two
    // flags do.
    disabling.D = std::vector<std::string>{"Arena"};
    MaintenanceHandler::Instance().ApplyServerInfo(disabling);
    EXPECT_FALSE(gate->IsUnlocked());
    // A response without a list lifts the ban. The handler is a shared instance, so the ban would
    // otherwise stay in force after this test.
    MaintenanceHandler::Instance().ApplyServerInfo(VersionResponse());
    EXPECT_TRUE(gate->IsUnlocked());
}

TEST_F(FeatureGateTest, CompositeConditions) {
    auto met = New<FixedQuestCondition>();
    met->Met = true;
    auto quest = New<FeatureConfig::QuestCondition>();
    quest->Condition = met;
    auto unmet = New<FeatureConfig::Not>();
    unmet->Condition = quest;

    auto all = New<FeatureConfig::All>();
    auto any = New<FeatureConfig::Any>();
    // Without conditions, All holds because nothing fails, and Any does not because nothing is
    // met.
    EXPECT_TRUE(all->IsAvailable());
    EXPECT_FALSE(any->IsAvailable());

    all->Conditions = {quest, unmet};
    any->Conditions = {unmet, quest};
    EXPECT_FALSE(all->IsAvailable());
    EXPECT_TRUE(any->IsAvailable());
    // A quest condition with nothing inside counts as met. Not turns the same rule round, so an
    // empty Not is unmet.
    EXPECT_TRUE(New<FeatureConfig::QuestCondition>()->IsAvailable());
    EXPECT_FALSE(New<FeatureConfig::NonProductionBuild>()->IsAvailable());
    EXPECT_FALSE(New<FeatureConfig::Not>()->IsAvailable()) << "a missing inner condition is met";
}

TEST_F(FeatureGateTest, PetAndHeroGatesCountWhatThePlayerOwns) {
    const auto hasPet = New<FeatureConfig::HasPet>();
    auto twoHeroes = New<FeatureConfig::HeroesCount>();
    // Asks for one hero more than the profile starts with, so the test holds whatever the starting
    // heroes are. The pet check below likewise compares with the collection as it is.
    twoHeroes->Count = {.compareOperator = CompareOperator::GreaterOrEqual,
                        .value = static_cast<int>(Profile->Heroes().Collection().size()) + 1};
    EXPECT_EQ(hasPet->IsAvailable(), !Profile->Pets().Collection().empty());
    EXPECT_FALSE(twoHeroes->IsAvailable());

    auto pet = New<PetItem>();
    pet->Name = "Fox";
    Profile->Pets().ApplyServerChange({pet});
    auto hero = New<HeroItem>();
    hero->Name = "Scout";
    // One new hero brings the count to exactly the number asked for, and GreaterOrEqual accepts
    // it.
    Profile->Heroes().ApplyServerChange({hero});

    EXPECT_TRUE(hasPet->IsAvailable());
    EXPECT_TRUE(twoHeroes->IsAvailable());
}

TEST_F(FeatureGateTest, DaysFromCreationOpensOneSecondAfterTheDaysHavePassed) {
    auto days = New<FeatureConfig::DaysFromCreation>();
    days->Days = 1;
    // One day is 86400 seconds. The comparison is strict, so the exact day is still closed and one
    // more second opens it.
    SetClock(Start + TimeSpan::FromSeconds(86400));
    EXPECT_FALSE(days->IsAvailable());
    SetClock(Start + TimeSpan::FromSeconds(86401));
    EXPECT_TRUE(days->IsAvailable());
}

TEST_F(FeatureGateTest, NoEmailFollowsTheRegisteredAddress) {
    const auto noEmail = New<FeatureConfig::NoEmail>();
    EXPECT_TRUE(noEmail->IsAvailable());
    Profile->Prefs().SetEmail("player@example.com");
    // The same condition object gives the new answer, so the address is read at each call and not
    // kept.
    EXPECT_FALSE(noEmail->IsAvailable());
}

TEST_F(FeatureGateTest, WithoutACurrentProfileNothingOpensByLevel) {
    IGetCurrentPlayer::SetProfile(nullptr);
    EXPECT_FALSE(AtLevel<FeatureConfig::ByLevel>(0)->IsAvailable());
    // Even a gate without a condition has no unlocked state in the prefs when there is no profile
    // to read them from.
    EXPECT_FALSE(Gate("Shop", nullptr)->IsUnlockedPrefsState());
}

TEST_F(FeatureGateTest, LockedDescriptionKeyDefaultsToTheAssetName) {
    // With no text for the key, the key itself comes back: the asset name followed by
    // "LockedDescription".
    EXPECT_EQ(Gate("Nowhere", nullptr)->LockedDescription(), "NowhereLockedDescription");
    const Ref<FeatureConfig> gate = Gate("Shop", nullptr);
    // The parameters fill the places in the text and are not derived from the condition, which is
    // null here. They still apply once LockedKey picks another text.
    gate->LockedDescriptionParams = {"2"};
    EXPECT_EQ(gate->LockedDescription(), "The shop opens at level 2.");
    EXPECT_EQ(gate->Caption(), "Shop");
    gate->LockedKey = "PetsLockedDescription";
    EXPECT_EQ(gate->LockedDescription(), "Pets open at level 2.");
}

TEST_F(FeatureGateTest, EveryAuthoredGateLoadsWithItsTexts) {
    for (const char* name : {"Shop", "Equipment", "Evolve", "Heroes", "Pets", "Mailbox", "DailyRewards", "Friends",
                             "Clans", "Arena", "EmailReward"}) {
        const Ref<FeatureConfig> gate = Assets::Require<FeatureConfig>(std::string("Features/Gates/") + name);
        EXPECT_EQ(gate->PrefsKey(), name);
        // A missing text would come back as its key, which has no space in it, so a space shows
        // that a real sentence was found.
        EXPECT_NE(gate->LockedDescription().find_first_of(" "), std::string::npos) << name;
    }
    SetLevel(3);
    EXPECT_TRUE(Assets::Require<FeatureConfig>("Features/Gates/Shop")->IsUnlocked());
    EXPECT_FALSE(Assets::Require<FeatureConfig>("Features/Gates/Pets")->IsUnlocked());
}
TEST_F(FeatureGateTest, AskingAGateAllocatesNothing) {
    auto any = New<FeatureConfig::Any>();
    // At level 3 the first condition fails, so Any goes on to the second and each read walks
    // through both.
    any->Conditions = {AtLevel<FeatureConfig::ByLevel>(9), New<FeatureConfig::DaysFromCreation>()};
    const Ref<FeatureConfig> gate = Gate("DailyRewards", any);
    SetLevel(3);
    // Asked once before counting starts, so that whatever the first call may set up is not held
    // against the later ones.
    gate->IsUnlocked();
    const AllocationCounter allocations;
    int unlocked = 0;
    for (int read = 0; read < 100; ++read) {
        unlocked += gate->IsUnlocked() ? 1 : 0;
        unlocked += gate->IsDisabled() ? 1 : 0;
    }
    // The counter runs from its construction, so the loop between must do nothing but ask the
    // gate.
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(unlocked, 0);
}

}
}
