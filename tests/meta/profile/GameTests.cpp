/*
 * Drives the whole game through its boot, its scene changes and its reloads, and checks the global
 * state they leave behind. A boot is a routine stepped by hand with a frame between steps; it
 * makes a profile current, dresses the buttons and ends a reload in progress. Much of this shows
 * only in the log, so the fixture gathers the messages and tests count the lines they expect. The
 * game, the current player and the button skins are static, so a second boot in a test meets what
 * the first one left.
 */
#include "engine/format/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/GameLoadingTransition.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/ProfileTest.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/SessionHandler.h"
#include "meta/server_client/SignalRequests.h"
#include "presentation/widgets/ButtonPresetsConfig.h"

namespace game {
namespace {

class GameTest : public ProfileTest {
protected:
    GameTest() {
        AddContent("scenes/Loading.json", R"({ "Children": [] })");
        // Gathered from the constructor on, so a count covers the whole test and not just its last
        // step.
        Log::OnMessage().Add([this](const LogMessage& message) { Messages.emplace_back(message.Text); });
    }

    /// Runs the boot to its end, a frame a step.
    static void Boot() {
        Routine boot = Game::Load();
        // StepThrough returns false once the routine has ended. The frames in between let the work
        // that a step waits for move on.
        while (boot.StepThrough()) {
            RunFrames();
        }
    }

    // Counts the messages that contain the text; one that holds it twice still counts once.
    long Count(std::string_view text) const {
        return std::ranges::count_if(Messages,
                                     [&](const std::string& message) { return message.find(text) != message.npos; });
    }

    std::vector<std::string> Messages;
};

TEST_F(GameTest, TheBootMakesTheKeptPlayersProfileCurrentAndStartsIt) {
    // Stored before the boot, which takes its player from this key; without it the player would be
    // "Local".
    Preferences::SetString("PlayfabId", "P");
    Boot();
    EXPECT_TRUE(Game::Inited());
    EXPECT_FALSE(Game::Loading());
    ASSERT_TRUE(IGetCurrentPlayer::Profile());
    EXPECT_EQ(IGetCurrentPlayer::Profile()->PlayfabId(), "P");
    EXPECT_EQ(Preferences::GetString(Game::AppVersionKey), IGetCurrentPlayer::Profile()->Data().AppVersion);
    EXPECT_EQ(Count("[SetPlayerProfile] Token not valid for P, disabling cloud save"), 1);
    // Whether the configuration was fetched may differ, so both lines are accepted, but the
    // override must be applied exactly once.
    const auto overrideLine = [](const std::string& message) {
        return message == "[Game.Load] config override applied (fetched=True)" ||
               message == "[Game.Load] config override applied (fetched=False)";
    };
    EXPECT_EQ(std::ranges::count_if(Messages, overrideLine), 1);
}

/// The names and sprites of button skins, to compare two lists by.
std::vector<std::string> Describe(const std::vector<Button::ButtonSkin>& skins) {
    // Sprites are compared by asset name, so skins from two separately loaded configurations can
    // match.
    std::vector<std::string> lines;
    for (const Button::ButtonSkin& skin : skins) {
        lines.push_back(Format("{0} {1} {2} {3} {4}", skin.Name, skin.ColorPreset, skin.Normal->AssetName(),
                               skin.Pressed->AssetName(), skin.Disabled->AssetName()));
    }
    return lines;
}

TEST_F(GameTest, TheBootDressesTheButtonsFromTheVisualConfigurationAsTheLoadingScreenWas) {
    const std::vector<Button::ButtonSkin> skins = Button::Skins;
    const std::vector<Button::ColorPresetWithName> presets = Button::ColorPresets;
    // The lists are emptied so that what they hold afterwards can only come from the boot. They
    // are static, so the copies taken above are put back at the end for the tests that follow.
    Button::Skins.clear();
    Button::ColorPresets.clear();
    Boot();
    const Ref<ButtonPresetsConfig> loadingScreen = Assets::Require<ButtonPresetsConfig>("ButtonPresetsConfig");
    const VisualConfig& visual = *Game::Config()->Visual;
    EXPECT_EQ(Describe(Button::Skins), Describe(visual.ButtonSkins));
    EXPECT_FALSE(Button::Skins.empty());
    EXPECT_EQ(Describe(visual.ButtonSkins), Describe(loadingScreen->ButtonSkins));
    // An ASSERT, since the loop below uses one index for both lists and would run past the shorter
    // one.
    ASSERT_EQ(Button::ColorPresets.size(), loadingScreen->ButtonColorPresets.size());
    for (std::size_t index = 0; index < Button::ColorPresets.size(); ++index) {
        const Button::ColorPresetWithName& shared = Button::ColorPresets[index];
        const Button::ColorPresetWithName& loading = loadingScreen->ButtonColorPresets[index];
        EXPECT_EQ(shared.Name, loading.Name);
        EXPECT_TRUE(shared.Normal == loading.Normal && shared.Pressed == loading.Pressed &&
                    shared.Disabled == loading.Disabled)
            << shared.Name;
    }
    Button::Skins = skins;
    Button::ColorPresets = presets;
}

TEST_F(GameTest, ASecondBootOfALoadedGameEndsAtOnce) {
    Boot();
    int loaded = 0;
    // Added after the first boot, so it counts only what the second one announces.
    Game::OnGameLoaded().Add([&] { ++loaded; });
    Boot();
    EXPECT_TRUE(TakeError("Already loaded"));
    EXPECT_EQ(loaded, 0);
}

TEST_F(GameTest, AReloadAbandonsTheBattleChangeInProgress) {
    Boot();
    int battles = 0;
    Game::OnBattleLoaded().Add([&] { ++battles; });
    const GameLoadingTransition::Token before = GameLoadingTransition::Current();
    // Both the event and this callback raise the same counter, so zero shows that neither was
    // reached.
    Game::StartBattle(false, [&] { ++battles; });
    Game::RestartLoading("test");
    Game::RestartLoading("test again");
    RunFrames(10);
    EXPECT_EQ(battles, 0);
    // Each restart takes a new loading id, even with one already under way, so two of them move it
    // by 2 and the token taken before is cancelled.
    EXPECT_EQ(GameLoadingTransition::LoadingId(), before.CapturedLoadingId + 2);
    EXPECT_TRUE(before.IsCancelled());
    EXPECT_EQ(Scenes::CurrentName(), Game::LoadingScene);
    EXPECT_FALSE(Game::Inited());
    EXPECT_TRUE(GameLoadingTransition::IsActive());
}

TEST_F(GameTest, TheBootAfterAReloadEndsTheReloadAndHearsOfPlayerChangesOnce) {
    Boot();
    Game::RestartLoading("test");
    Boot();
    EXPECT_FALSE(GameLoadingTransition::IsActive());
    EXPECT_TRUE(Game::Inited());

    // Gives "Local" a stored record; without one, its absence at the end would prove nothing.
    PlayerProfileSaver::Save(nullptr, true);
    ASSERT_TRUE(Preferences::HasKey("PlayerProfile_Local"));
    // The third argument names the current player as the one relinked from, which makes this a
    // change of player. A second subscription left by the second boot would log the change twice.
    IGetCurrentPlayer::OnLoggedIn("B", "token", IGetCurrentPlayer::LocalId, true);
    EXPECT_EQ(Count("[Game.HandlePlayerIdChanged] changed: Local -> B"), 1);
    EXPECT_EQ(IGetCurrentPlayer::Profile()->PlayfabId(), "B");
    EXPECT_FALSE(Preferences::HasKey("PlayerProfile_Local")) << "the old player's save was kept";
    EXPECT_TRUE(Game::Inited());
    EXPECT_EQ(Game::Sessions().SignalR.Get(), &IGetCurrentPlayer::Profile()->Server().Signals())
        << "a lost session closes the new profile's hub";
}

TEST_F(GameTest, TheMainMenuChangeTellsTheProfileAndSavesIt) {
    Boot();
    // The value is set in the component alone. Finding it in the stored text afterwards shows that
    // the menu change itself saved the profile.
    IGetCurrentPlayer::Profile()->Prefs().SetInt("Seen", 4);
    bool opened = false;
    Game::OpenMainMenu(nullptr, false, [&] { opened = true; });
    RunFrames(10);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(Game::Loading());
    EXPECT_EQ(Scenes::CurrentName(), Game::MainMenuScene);
    const Ref<ProfileModel> saved =
        PlayerProfileSaver::ReadSerializedProfile(Preferences::GetString("PlayerProfile_Local"), 3);
    EXPECT_EQ(New<PlayerProfile>("Local", saved, ProfileConfigs{})->Prefs().GetInt("Seen"), 4);
}

}
}
