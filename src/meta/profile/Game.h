#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Routine.h"
#include "meta/profile/ProfileComponentList.h"

#include <string>

namespace game {

class ArenaConfig;
class BattleResult;
class GameConfig;
class LocalizationConfig;
class PlayerProfile;
class SessionHandler;
class TimeController;

/// Boots the game into the player's profile and owns every change of scene. Each change runs as a routine on the
/// global runner and returns at once; the main-menu and battle changes stop silently once a reload has begun.
class Game final {
public:
    static constexpr const char* LoadingScene = "Loading";
    static constexpr const char* MainMenuScene = "MainMenu";
    static constexpr const char* BattleScene = "Battle";
    /// The device preference that keeps the version of the build that last booted.
    static constexpr const char* AppVersionKey = "AppVersion";

    Game() = delete;

    /// A profile is set up: the game counts as loaded.
    static bool Inited();
    /// A scene change, or the boot, is running.
    static bool Loading();
    /// The result handed to the last main-menu change; cleared when a battle or mode scene starts.
    static const Ref<BattleResult>& LastBattleResult();
    static Event<>& OnMainMenuLoaded();
    static Event<>& OnBattleLoaded();
    /// At the very end of a boot that completed.
    static Event<>& OnGameLoaded();
    static TimeController& Time();
    /// The handler of invalid sessions, made on first use with the login and kept for the process.
    static SessionHandler& Sessions();
    /// The asset "GameConfig"; loaded at once when read before the boot has set it.
    static const Ref<GameConfig>& Config();

    /// The battle must have its settings first (BattleLauncher::SetBattleSettings).
    static void StartBattle(bool showLoading, Callback onCompleted = {}, Ref<ArenaConfig> arenaConfigForLoading = {});
    static void OpenMainMenu(Ref<BattleResult> lastBattleResult, bool showLoading, Callback onCompleted = {});
    static void StartMaze();
    static void StartIdleMiner();
    static void StartTurrhold();
    static void StartClanWar();
    static void StartVirusLab(Callback onSceneLoaded = {});
    /// Abandons every scene change in progress and boots again from the loading scene.
    static void RestartLoading(const std::string& reason);
    static void LoadLoadingScene();
    /// With false when the application returns to the foreground.
    static void OnApplicationPause(bool pause);
    static void OnApplicationQuit();

    /// The boot routine, not yet started. The loading scene's loader advances it.
    static Routine Load();
    /// Builds the profile, makes it current, loads and starts it, and sets up the cloud save.
    static Ref<PlayerProfile> SetPlayerProfile(const std::string& playfabId,
                                               Ref<ProfileComponentList::ProfileModel> save,
                                               const std::string& jwtToken = {});
    /// A login moved the device from one player to another: the new player's profile takes over in place.
    static void HandlePlayerIdChanged(const std::string& oldPlayerId, const std::string& newPlayerId,
                                      const std::string& token);
    /// The local save of that player, or of the current one, with no session.
    static Ref<PlayerProfile> LoadLocal(std::string playerId = {});
    static void ClearAuthData();
    /// Tears the game state down before a reload or a quit. The profile stays current until the next boot.
    static void Deinit();
    /// Completes the loading transition when no other reload has begun since the id was captured.
    static void CompleteOwnTransition(int capturedLoadingId);

private:
    static Routine StartBattleRoutine(bool showLoading, Callback onCompleted, Ref<ArenaConfig> arenaConfigForLoading);
    static Routine OpenMainMenuRoutine(Ref<BattleResult> lastBattleResult, bool showLoading, Callback onCompleted);
    static Routine StartModeRoutine(std::string sceneName, Callback onSceneLoaded);
    static void TellModeOpened(ProfileSlot slot);
    static Routine LoadRoutine();
    static Routine LoadConfiguration();
    static void InstallLocalization(const Ref<LocalizationConfig>& localization);
    static void ApplyConfiguration();
    static void LoadProfile();
    static void ConnectProfile();
    static std::string ValidTokenFor(const std::string& playfabId, const std::string& jwtToken);
    static void Teardown();
    static void ReleaseAssets();
    static void Cleanup();
    static void ReportSceneLoading(std::string_view scene, double start, bool withLevel);
    /// The main campaign's level, 0 without a profile.
    static int CurrentLevel();
};

}
