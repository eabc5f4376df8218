/*
 * Opens the roulette shooting popup for a player with chips and no free attempts and checks which
 * button and texts it shows. The fixture sets the server time, builds a launch around it by hand
 * and takes a profile through its start-up calls before it creates the interface for the popup.
 * The current profile, the open popups and the server time are global, so the destructor resets
 * them for the tests that follow.
 */
#include "core/services/TimeController.h"
#include "engine/scene/Templates.h"
#include "meta/events/roulette_shooting/RouletteShootingComponent.h"
#include "meta/events/roulette_shooting/RouletteShootingConfig.h"
#include "meta/events/roulette_shooting/RouletteShootingUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "support/EngineTest.h"

namespace game {
namespace {

constexpr int Now = 1772445600;
constexpr int LaunchLength = 100000;

/// A current profile in a roulette shooting launch without free attempts, under a menu interface that popups open in.
class RouletteShootingUITest : public EngineTest {
protected:
    RouletteShootingUITest() {
        Localization::LoadAtOnce();
        Event->Enabled = true;
        Event->StartNum = 1;
        // The launch began 100 s before Now and lasts 100000 s, so 99900 s are still left when the
        // test starts.
        Event->StartTime = Now - 100;
        Event->Interval = 2 * LaunchLength;
        Event->Duration = LaunchLength;
        Event->ChipsResource = Chip;
        // With no free attempts a day the screen starts on the chips button, and no attempt has to
        // be used up first.
        Event->FreeAttemptsDaily = 0;
        RouletteShootingConfig::ShootingSectorData sector;
        sector.Reward = New<GoldReward>(10);
        sector.Weight = 1;
        Event->Sectors = {sector};
        Event->UI = Templates::Load<RouletteShootingUI>("Roulette/RouletteShootingPopup");
        // The clock is set before the profile starts up, so that the launch already counts as
        // running there.
        TimeController::Instance().SetServerTimestamp(Now);
        RunFrames();
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Event, New<MetaResourcesConfig>()});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Profile->GameStart();
        Profile->BeforeMainMenuLoaded();
        Spawn(R"({ "GameManagers": {}, "AndroidBackButton": {} })");
        Spawn(R"({ "Name": "Interface", "Rect": "Fill", "Canvas": {}, "UI": {} })");
    }
    ~RouletteShootingUITest() override {
        // Popups go while their profile is still the current one.
        UI::DestroyAllPopups();
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    Ref<RouletteShootingConfig> Event = New<RouletteShootingConfig>();
    Ref<MetaResourceRouletteChip> Chip = New<MetaResourceRouletteChip>();
    Ref<PlayerProfile> Profile;
};

}

TEST_F(RouletteShootingUITest, TheChipsButtonTellsTheChipsAndLeavesTheShotCountToTheFreeButton) {
    Profile->Resources().AddResource(Chip.Get(), 4, "Test");
    UI::OpenRouletteShooting();
    RunFrames();
    // The popup is left open by this test; the fixture's destructor closes it, also when an ASSERT
    // ends the test early.
    ASSERT_EQ(UI::PopupsCount(), 1);
    const Handle<RouletteShootingUI> screen = UI::ActivePopup()->GetComponent<RouletteShootingUI>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->SpinFreeContainer->IsActiveSelf());
    EXPECT_TRUE(screen->SpinChipsContainer->IsActiveSelf());
    EXPECT_NE(screen->SpinChipsButtonText->PlainText().find("4/4"), std::string::npos)
        << screen->SpinChipsButtonText->PlainText();
    EXPECT_EQ(screen->SpinAttemptsText->GetText(), "");
}

}
