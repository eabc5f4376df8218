/*
 * Checks that windows of the lab hold back the game around them. Popups pause time and lock
 * cutscenes through the shared game clock and the active battle, while the death screen passes its
 * choice to a restart callback. The fixture therefore puts a profile and a battle into the global
 * slots before any screen is spawned, and empties both afterwards.
 */
#include "core/services/TimeController.h"
#include "engine/scene/SceneObject.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/ui/screens/VirusLabLoseUI.h"
#include "modes/virus_lab/ui/screens/VirusLabPauseWhileOpen.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class VirusLabScreensTest : public EngineTest {
protected:
    VirusLabScreensTest() {
        // Config is initialised before this body runs, so the profile can be built over it.
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Config});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        VirusLabBattle::Active = New<VirusLabBattle>();
    }
    ~VirusLabScreensTest() override {
        // The globals outlive the fixture, so they are emptied here; otherwise the next test would
        // start with this one's battle and profile.
        VirusLabBattle::Active = nullptr;
        IGetCurrentPlayer::SetProfile(nullptr);
    }

    Ref<VirusLabConfig> Config = New<VirusLabConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(VirusLabScreensTest, TheGameStaysPausedAndCutscenesLockedUntilEveryPausingPopupHasClosed) {
    const Handle<engine::SceneObject> first = Spawn(R"({ "VirusLabPauseWhileOpen": {} })");
    const Handle<engine::SceneObject> second = Spawn(R"({ "VirusLabPauseWhileOpen": {} })");
    EXPECT_TRUE(Game::Time().IsPaused());
    EXPECT_TRUE(VirusLabBattle::Active->CutsceneLocker.IsLocked());
    // Closing one of two popups must not release what the other still holds, so pause and lock
    // behave as counts and not as flags.
    first->SetActive(false);
    EXPECT_TRUE(Game::Time().IsPaused());
    EXPECT_TRUE(VirusLabBattle::Active->CutsceneLocker.IsLocked());
    second->SetActive(false);
    EXPECT_FALSE(Game::Time().IsPaused());
    EXPECT_FALSE(VirusLabBattle::Active->CutsceneLocker.IsLocked());
}

TEST_F(VirusLabScreensTest, TheDeathScreenRestartsPlainOrStraightIntoAShop) {
    Localization::LoadAtOnce();
    const Handle<VirusLabLoseUI> screen = SpawnWith<VirusLabLoseUI>(R"({ "Template": "VirusLab/Screens/DeathUI" })");
    int restarts = 0;
    Callback afterLoad;
    screen->SetTo([&](Callback action) {
        ++restarts;
        afterLoad = std::move(action);
    });
    // The first pair of brackets fetches the click callback, the second runs it. The counter
    // proves that the click arrived, since an empty afterLoad alone would look the same if nothing
    // had happened.
    screen->RestartButtons[0]->onClick()();
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(afterLoad) << "going back in opens nothing";
    screen->CoinsShopButton->onClick()();
    EXPECT_EQ(restarts, 2);
    EXPECT_TRUE(afterLoad) << "the shop opens once the scene has loaded again";
}

}
}
