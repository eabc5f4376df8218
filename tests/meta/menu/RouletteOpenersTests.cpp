/*
 * Checks that opening the roulette from the menu notices a launch that began after the profile was
 * last refreshed. The fixture builds a recurring event around a fixed clock, makes a profile with
 * it current and spawns the interface that popups need. The test then moves the server clock past
 * the end of one launch and into the next. The clock, the current profile and the popups are
 * shared by the whole program, so the destructor puts them back.
 */
#include "core/services/TimeController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/events/roulette/RouletteComponent.h"
#include "meta/events/roulette/RouletteConfig.h"
#include "meta/events/roulette/RouletteUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/game/MenuInterface.h"

namespace game {
namespace {

// Twice LaunchLength added to Now still fits an int, so the sums in the test do not overflow.
constexpr int Now = 1772445600;
constexpr int LaunchLength = 100000;

/// A current profile with a roulette whose launches of LaunchLength seconds begin every 2 x LaunchLength, the first
/// 100 s ago, under a menu interface that popups open in.
class RouletteOpenersTest : public EngineTest {
protected:
    RouletteOpenersTest() {
        Localization::LoadAtOnce();
        Event->Enabled = true;
        Event->StartNum = 1;
        Event->StartTime = Now - 100;
        Event->Interval = 2 * LaunchLength;
        Event->Duration = LaunchLength;
        Event->ChipsResource = New<MetaResourceRouletteChip>();
        Event->FreeAttemptsDaily = 2;
        Event->MaxAttemptsPerRoll = 10;
        WeightedRewardData slot;
        slot.Reward = New<GoldReward>(40);
        slot.Weight = 1;
        Event->RouletteRewards = {slot};
        Event->UI = Templates::Load<RouletteUI>("Roulette/RoulettePopup");
        // The clock is set before the profile starts, so that GameStart and BeforeMainMenuLoaded
        // see the first launch as 100 s old.
        SetClock(Now);
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Event, New<MetaResourcesConfig>()});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Profile->GameStart();
        Profile->BeforeMainMenuLoaded();
        SpawnMenuInterface();
    }
    ~RouletteOpenersTest() override {
        // Popups go first, while the profile they may read is still current.
        UI::DestroyAllPopups();
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    static void SetClock(int timestamp) {
        TimeController::Instance().SetServerTimestamp(timestamp);
        RunFrames();
    }

    Ref<RouletteConfig> Event = New<RouletteConfig>();
    Ref<PlayerProfile> Profile;
};

}

TEST_F(RouletteOpenersTest, ALaunchBegunSinceTheLastRefreshOpensItsScreen) {
    // One second after the first launch ends. The refresh that follows finds the pause between
    // launches, and the roulette is no longer active.
    SetClock(Now - 100 + LaunchLength + 1);
    Profile->BeforeMainMenuLoaded();
    ASSERT_FALSE(Profile->Roulette().IsActive()) << "the first launch is over";
    // Ten seconds into the second launch, since launches begin 200000 s apart and last 100000.
    // BeforeMainMenuLoaded is not called again, so the opener has to find the new launch without
    // it.
    SetClock(Now - 100 + 2 * LaunchLength + 10);
    UI::OpenRoulette();
    RunFrames();
    ASSERT_EQ(UI::PopupsCount(), 1);
    EXPECT_TRUE(UI::ActivePopup()->GetComponent<RouletteUI>());
    EXPECT_TRUE(Profile->Roulette().IsActive());
}

}
