/*
 * Runs the boot and the scene changes as coroutines over a handful of process-wide statics. The
 * boot loads the configuration, then the profile, connects it to the server and raises its event
 * last. Changes to a battle, the main menu or a mode share one shape: tear down what runs, drop
 * asset references, load the scene a frame later, save, lift the curtain and report the time
 * taken. A reload raises the loading id, and routines holding an older token stop at their next
 * check. A changed player id rebuilds the profile without starting a scene change here.
 */
#include "meta/profile/Game.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "core/assets/ConfigAssetAssetRef.h"
#include "core/routines/MetaRoutineHelper.h"
#include "core/routines/RoutineHelper.h"
#include "core/services/TimeController.h"
#include "engine/application/Application.h"
#include "engine/assets/Assets.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "meta/ads/Ads.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/loading/LoadingScreen.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/notifications/LocalNotifications.h"
#include "meta/overrides/ConfigOverrideService.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/GameLoadingTransition.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/IModeComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/LoginAuth.h"
#include "meta/server_client/MaintenanceHandler.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/SessionHandler.h"
#include "meta/server_client/SessionManager.h"
#include "meta/server_client/SignalRequests.h"
#include "meta/server_client/TokenService.h"
#include "meta/server_client/services/FirebaseInit.h"
#include "meta/server_client/social/SocialLinkManager.h"
#include "meta/server_client/social/SocialNetworks.h"
#include "meta/tutorials/TutorialsParent.h"
#include "presentation/audio/Music.h"
#include "presentation/audio/Sounds.h"
#include "presentation/localisation/Localization.h"

namespace game {

namespace {

// Set by SetPlayerProfile and dropped by Deinit; LoadRoutine refuses to run while it is true.
bool inited = false;
// Raised by the boot and by the battle, menu and mode routines. A change stopped by a cancelled
// token leaves it true, and the BootEnd of the reload's boot clears it.
bool loading = false;
Ref<BattleResult> lastBattleResult;
// Set by the boot before the overrides are applied to it, or by Config() on an earlier request, in
// which case the boot assigns its own loaded asset over it. Deinit leaves it set.
Ref<GameConfig> config;
// Empty until Sessions() is first called, which is why HandlePlayerIdChanged tests it before
// handing it a new hub.
Ref<SessionHandler> sessionHandler;
Event<> onMainMenuLoaded;
Event<> onBattleLoaded;
Event<> onGameLoaded;

/// How long the boot waits for the server's configuration overrides once the game configuration is ready.
constexpr double OverrideWaitSeconds = 3.0;

// Each static above goes back to its start value here; a new one must be added too, or its value
// would carry over a reset.
ON_RESET {
    inited = false;
    loading = false;
    lastBattleResult = {};
    config = {};
    sessionHandler = {};
    onMainMenuLoaded.Clear();
    onBattleLoaded.Clear();
    onGameLoaded.Clear();
}

/// Whole seconds since the routine began, the fraction dropped.
int SecondsSince(double start) {
    return static_cast<int>(Time::Real() - start);
}

/// A flag that a callback may clear after the routine that waits for it has moved on.
struct Flag final : public virtual Object {
    explicit Flag(bool isSet) : IsSet(isSet) {}

    bool IsSet;
};

/// A scene change that a reload cut short leaves its curtain down, and the reload's boot opens the main menu without
/// one of its own.
bool CurtainLeftDown() {
    // The instance is tested first, so visibility is asked about only once a curtain exists.
    return LoadingScreen::Instance && LoadingScreen::IsVisible();
}

// The boot hands this to Login as its callback. A failed login leaves only a warning, because the
// boot does not wait for the answer and goes on with the stored player id.
void WarnOfFailedLogin(bool success) {
    if (!success) {
        Log::Warning("[Game.Load] LoginAuth.Login failed");
    }
}

/// Ends the boot however it ends: when the routine finishes, fails, or is stopped.
struct BootEnd {
    // The id captured when the boot began. CompleteOwnTransition compares it, so a boot overtaken
    // by a reload does not mark the newer transition complete.
    int LoadingId = 0;
    bool Finished = false;

    // The exchange lets the body run once. LoadRoutine calls this before raising onGameLoaded, and
    // the destructor's later call then does nothing; without the guard it would clear the loading
    // flag again, even if a listener of that event had just begun a scene change.
    void Finish() {
        if (!std::exchange(Finished, true)) {
            loading = false;
            Game::CompleteOwnTransition(LoadingId);
        }
    }

    // A stopped routine destroys its frame and with it this object, so the flag is cleared even
    // when the boot ends in the middle of a wait.
    ~BootEnd() { Finish(); }
};

/// Loads an asset in the background; the asset is none when the one of that name is of another type.
template <class T>
class AssetLoad final : public virtual Object {
public:
    // Turns true even when the load gave no asset, so whoever polls it must still test Asset.
    bool IsDone = false;
    Ref<T> Asset;

    // The callback holds its own Ref to the load, so the object outlives a polling routine that
    // was stopped. Asset is stored before IsDone is set, so a waiter that sees the flag finds the
    // result in place.
    static Ref<AssetLoad> Start(std::string name) {
        Ref<AssetLoad> load = New<AssetLoad>();
        Assets::LoadAsync<T>(std::move(name), [load](Ref<T> asset) {
            load->Asset = std::move(asset);
            load->IsDone = true;
        });
        return load;
    }
};

/// Loads a scene at the start of the next frame, as an asynchronous load would, unless a reload has begun by then:
/// a load that was only asked for must not replace the loading scene of the reload.
Routine LoadSceneNextFrame(std::string name, GameLoadingTransition::Token token) {
    co_yield NextFrame;
    // Tested after the yield, because the reload may begin during the very frame that is waited
    // for.
    if (!token.IsCancelled()) {
        Scenes::Load(name);
    }
}

}

bool Game::Inited() {
    return inited;
}

bool Game::Loading() {
    return loading;
}

const Ref<BattleResult>& Game::LastBattleResult() {
    return lastBattleResult;
}

Event<>& Game::OnMainMenuLoaded() {
    return onMainMenuLoaded;
}

Event<>& Game::OnBattleLoaded() {
    return onBattleLoaded;
}

Event<>& Game::OnGameLoaded() {
    return onGameLoaded;
}

TimeController& Game::Time() {
    return TimeController::Instance();
}

SessionHandler& Game::Sessions() {
    if (!sessionHandler) {
        sessionHandler = New<SessionHandler>(LoginAuth::Instance());
    }
    return *sessionHandler;
}

const Ref<GameConfig>& Game::Config() {
    if (!config) {
        config = Assets::Require<GameConfig>("GameConfig");
    }
    return config;
}

void Game::StartBattle(bool showLoading, Callback onCompleted, Ref<ArenaConfig> arenaConfigForLoading) {
    RoutineHelper::LaunchRoutine(
        StartBattleRoutine(showLoading, std::move(onCompleted), std::move(arenaConfigForLoading)));
}

// The parameter hides the static of the same name; the static itself is assigned inside the
// routine.
void Game::OpenMainMenu(Ref<BattleResult> lastBattleResult, bool showLoading, Callback onCompleted) {
    RoutineHelper::LaunchRoutine(OpenMainMenuRoutine(std::move(lastBattleResult), showLoading, std::move(onCompleted)));
}

/// The modes stand above the meta-game: their components are told through the profile's slots.
void Game::TellModeOpened(ProfileSlot slot) {
    // Takes its own Ref rather than a reference to the current one, so the profile stays alive
    // through the call even if it stops being current. Without a profile nobody is told.
    if (const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile()) {
        profile->SlotAs<IModeComponent>(slot).OnModeOpened();
    }
}

// The component hears of the opening before the routine is launched, and so before the old scene
// is torn down.
void Game::StartMaze() {
    TellModeOpened(ProfileSlot::Maze);
    RoutineHelper::LaunchRoutine(StartModeRoutine("Maze", {}));
}

void Game::StartIdleMiner() {
    TellModeOpened(ProfileSlot::IdleMiner);
    RoutineHelper::LaunchRoutine(StartModeRoutine("IdleMiner", {}));
}

void Game::StartTurrhold() {
    TellModeOpened(ProfileSlot::Turrhold);
    RoutineHelper::LaunchRoutine(StartModeRoutine("Turrhold", {}));
}

void Game::StartClanWar() {
    RoutineHelper::LaunchRoutine(StartModeRoutine("ClanWar", {}));
}

void Game::StartVirusLab(Callback onSceneLoaded) {
    TellModeOpened(ProfileSlot::VirusLab);
    RoutineHelper::LaunchRoutine(StartModeRoutine("VirusLab", std::move(onSceneLoaded)));
}

// Begin comes first: it cancels the tokens of running changes and makes saves of the current
// profile wait while the state is taken apart. Deinit then clears the inited flag, without which
// the next boot would stop at its "Already loaded" check.
void Game::RestartLoading(const std::string& reason) {
    LocalNotifications::CancelAllNotifications();
    GameLoadingTransition::Begin(reason);
    Deinit();
    LoadLoadingScene();
}

// Clears the running battle, meta routines, tutorials, asset references and session before the
// scene is replaced. It does not raise the loading id, so called on its own it cancels no token.
void Game::LoadLoadingScene() {
    Teardown();
    TutorialsParent::Clear();
    UI::OnLoadingScene();
    ReleaseAssets();
    if (SessionManager* session = SessionManager::Instance()) {
        session->ClearSession();
    }
    Scenes::Load(LoadingScene);
}

// Going to the background does nothing. On return the hub is connected again with the login's
// present token, and maintenance is checked even when there is no profile.
void Game::OnApplicationPause(bool pause) {
    if (pause) {
        return;
    }
    if (const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile()) {
        profile->Server().Signals().Connect(true, LoginAuth::Instance().JwtToken());
    }
    MaintenanceHandler::Instance().Check();
}

void Game::OnApplicationQuit() {
    ServerHttpRequests::OnApplicationQuit();
    Deinit();
}

Routine Game::Load() {
    return LoadRoutine();
}

// The order follows from what each step reads: SetPlayerProfile takes the new player's
// configurations from the game configuration, and ConnectProfile needs the profile to be current.
Routine Game::LoadRoutine() {
    const GameLoadingTransition::Token token = GameLoadingTransition::Current();
    // A boot without a Deinit before it is refused. The transition is still completed, or it would
    // stay active and keep saves waiting.
    if (inited) {
        Log::Error("Already loaded");
        GameLoadingTransition::Complete();
        co_return;
    }
    loading = true;
    IGetCurrentPlayer::SetProfile(nullptr);
    // Declared before the first yield, so that every later way out of the routine passes through
    // it.
    BootEnd end{token.CapturedLoadingId};
    co_yield LoadConfiguration();
    LoadProfile();
    if (token.IsCancelled()) {
        co_return;
    }
    Log::Info(Format("[Game.Load] Profile loaded, Level: {0}", CurrentLevel()));
    ConnectProfile();
    LocalNotifications::Enabled = true;
    Preferences::SetString(AppVersionKey, BuildInfo::Version());
    Preferences::Flush();
    PushNotificationsRequests().FetchToken();
    SocialNetworksDefaultRegistrator::RegisterAndInit(*SocialNetworks::Instance);
    // Maintenance may have begun since the check in LoadConfiguration; the loaded event is held
    // back until it is over.
    while (MaintenanceHandler::Instance().UnderMaintenance()) {
        co_yield NextFrame;
    }
    Cleanup();
    // Ended by hand rather than left to the destructor, so that listeners of the event already see
    // Loading() as false.
    end.Finish();
    onGameLoaded.Raise();
}

// Login, both asset loads and the override fetch are started together and then awaited one after
// another, so their times overlap instead of adding up. When the routine ends, config is set,
// overridden and applied.
Routine Game::LoadConfiguration() {
    ServerRegistry::EnsureLegacyServerPin();
    SocialNetworks::CreateIfNeed();
    SocialLinkManager::CreateIfNeed(LoginAuth::Instance());
    Log::Info("[Game.Load] Calling LoginAuth.Login()");
    LoginAuth::Instance().Login(WarnOfFailedLogin);
    const double start = Time::Real();
    const Ref<AssetLoad<LocalizationConfig>> localization = AssetLoad<LocalizationConfig>::Start("LocalizationConfig");
    const Ref<AssetLoad<GameConfig>> gameConfig = AssetLoad<GameConfig>::Start("GameConfig");
    // The fetch may answer after the deadline below has passed. The callback shares ownership of
    // the flag, where a plain local would be gone with the routine's frame.
    const Ref<Flag> overridesFetching = New<Flag>(true);
    // Kept in the routine's frame, so the client lives through all the waits below.
    const Ref<ServerHttpRequests> overridesClient = New<ServerHttpRequests>();
    ConfigOverrideService::Fetch(*overridesClient, [overridesFetching] { overridesFetching->IsSet = false; });
    while (!localization->IsDone) {
        co_yield NextFrame;
    }
    Log::Info("[Game.Load] LocalizationConfig loaded");
    InstallLocalization(localization->Asset);
    const Ref<LocaleRequest> locale = Localization::LoadLocaleAsync();
    // No request means there is nothing to wait for.
    while (locale && !locale->IsDone) {
        co_yield NextFrame;
    }
    Log::Info(Format("[Game.Load] locale {0} loaded", EnumName(Localization::Language())));
    // Starts set and is cleared by the answer, so the loop waits first for the check and then for
    // any maintenance to end. Testing UnderMaintenance alone could let the boot pass before the
    // answer came.
    const Ref<Flag> maintenanceCheck = New<Flag>(true);
    MaintenanceHandler::Instance().Check([maintenanceCheck] { maintenanceCheck->IsSet = false; });
    while (maintenanceCheck->IsSet || MaintenanceHandler::Instance().UnderMaintenance()) {
        co_yield NextFrame;
    }
    Log::Info("[Game.Load] maintenance checked");
    while (!gameConfig->IsDone) {
        co_yield NextFrame;
    }
    Log::Info("[Game.Load] GameConfig loaded");
    config = gameConfig->Asset;
    // The wait counts from here, not from the start of the fetch. With the configuration ready at
    // 12.0, the loop gives up on the first frame at or after 15.0; if the fetch has already
    // answered, it does not wait at all.
    const double overrideDeadline = Time::Real() + OverrideWaitSeconds;
    while (overridesFetching->IsSet && Time::Real() < overrideDeadline) {
        co_yield NextFrame;
    }
    // Runs whether or not the fetch answered in time, working from the cache in both cases. It
    // must precede ApplyConfiguration, which passes values on to the battle and the application.
    ConfigOverrideService::ApplyFromCache(config.Get());
    Log::Info(Format("[Game.Load] config override applied (fetched={0})", !overridesFetching->IsSet));
    ApplyConfiguration();
    Cleanup();
    Analytics::SendTechEvent("Loading", Json::MakeObject({{"Stage", "Config"}, {"Time", SecondsSince(start)}}));
    Log::Info(Format("[Game.Load] configuration ready in {0} s", SecondsSince(start)));
}

/// The start-up steps may have installed the same texts already; installing them again would drop the loaded language.
void Game::InstallLocalization(const Ref<LocalizationConfig>& localization) {
    // A missing asset leaves the present texts alone; otherwise it is installed when no texts are
    // loaded or when they come from a different asset.
    if (localization && (!Localization::Loaded() || Localization::Config() != localization)) {
        Localization::Load(localization);
    }
}

// Needs a config with Visual and Battle set, the two fields it reads.
void Game::ApplyConfiguration() {
    config->Visual->SetButtonPresets();
    Battle::SetConfig(config->Battle);
    // The engine draws without vertical sync; the frame rate is the visual configuration's.
    Application::SetTargetFrameRate(config->Visual->FrameRate);
}

void Game::LoadProfile() {
    // The event outlives a reload, so the handler is removed before it is added; otherwise a
    // second boot would register it twice and one change of player would rebuild the profile
    // twice.
    IGetCurrentPlayer::OnPlayerIdChanged().Remove(&Game::HandlePlayerIdChanged);
    IGetCurrentPlayer::OnPlayerIdChanged().Add(&Game::HandlePlayerIdChanged);
    // The id comes from the stored preference and not from the login's answer, so the profile
    // loads even while the login is still under way.
    const std::string playfabId = IGetCurrentPlayer::PlayfabId();
    Log::Info("[Game.Load] Loading profile for PlayfabId: " + playfabId);
    Log::Info("[Game.Load] LoginAuth.PlayerId: " + LoginAuth::Instance().PlayerId());
    SetPlayerProfile(playfabId, PlayerProfileSaver::Load(playfabId));
    PlayerProfileSaver::ProcessPendingCheckOwner();
}

// Hub and requests get the same token. The session handler keeps a pointer into this profile's
// server, so whoever replaces the profile must point it at the new one.
void Game::ConnectProfile() {
    ServerConnection& server = IGetCurrentPlayer::Profile()->Server();
    const std::string token = LoginAuth::Instance().JwtToken();
    server.Signals().Connect(false, token);
    server.Requests().SetAuthToken(token);
    Sessions().SignalR = &server.Signals();
}

// The profile becomes current before Load and GameStart, so code that they run can already find it
// through IGetCurrentPlayer.
Ref<PlayerProfile> Game::SetPlayerProfile(const std::string& playfabId, Ref<ProfileComponentList::ProfileModel> save,
                                          const std::string& jwtToken) {
    const Ref<PlayerProfile> profile = New<PlayerProfile>(playfabId, save, Config()->InitPlayer->Configs);
    IGetCurrentPlayer::SetProfile(profile);
    profile->Load();
    profile->GameStart();
    LocalNotifications::RequestPermissionOnStart();
    // In a conflict the saver has already been given an empty token by ResolveConflict; enabling
    // the cloud here with a real one would undo that.
    if (IGetCurrentPlayer::PlayerIdConflict()) {
        Log::Info("[SetPlayerProfile] PlayerId conflict detected, cloud save already disabled");
    } else {
        PlayerProfileSaver::EnableSaveToCloud(playfabId, ValidTokenFor(playfabId, jwtToken));
    }
    inited = true;
    Purchaser::CheckPendingPurchases({});
    return profile;
}

// An empty jwtToken falls back to the login's. The result is empty when the token belongs to
// someone else: a token of player A checked for player B gives no token, and so no cloud save.
std::string Game::ValidTokenFor(const std::string& playfabId, const std::string& jwtToken) {
    std::string token = jwtToken.empty() ? LoginAuth::Instance().JwtToken() : jwtToken;
    if (!TokenService::IsValidForPlayer(token, playfabId)) {
        Log::Info("[SetPlayerProfile] Token not valid for " + playfabId + ", disabling cloud save");
        return {};
    }
    return token;
}

// The old player's save state and profile are closed before the new ones are built. The server
// must be fetched after SetPlayerProfile, since only then does Profile() give the new player's.
void Game::HandlePlayerIdChanged(const std::string& oldPlayerId, const std::string& newPlayerId,
                                 const std::string& token) {
    Log::Info("[Game.HandlePlayerIdChanged] changed: " + oldPlayerId + " -> " + newPlayerId);
    PlayerProfileSaver::ResetPlayerProfile(oldPlayerId);
    if (const Ref<PlayerProfile>& current = IGetCurrentPlayer::Profile()) {
        current->Deinit();
    }
    SetPlayerProfile(newPlayerId, PlayerProfileSaver::Load(newPlayerId), token);
    ServerConnection& server = IGetCurrentPlayer::Profile()->Server();
    server.Signals().Connect(false, token);
    server.Requests().SetAuthToken(token);
    if (sessionHandler) {
        // The old profile's hub went with it: a lost session must close, and a recovery reopen, the new one.
        sessionHandler->SignalR = &server.Signals();
    }
    Log::Info(Format("[Game.HandlePlayerIdChanged] Profile reloaded for {0}, Level: {1}", newPlayerId, CurrentLevel()));
}

Ref<PlayerProfile> Game::LoadLocal(std::string playerId) {
    if (playerId.empty()) {
        playerId = IGetCurrentPlayer::PlayfabId();
    }
    Log::Info("InitLocal with PlayfabId:" + playerId);
    // Must come before SetPlayerProfile, which is given no token here and so asks the login for
    // one.
    ClearAuthData();
    return SetPlayerProfile(playerId, PlayerProfileSaver::Load(playerId));
}

void Game::ClearAuthData() {
    LoginAuth::Instance().ClearAuthData();
}

// Clearing the inited flag is what allows the next boot to run. The saver goes last, after the
// profile has been deinitialised.
void Game::Deinit() {
    IGetCurrentPlayer::Deinit();
    LocalNotifications::Enabled = false;
    inited = false;
    PlayerProfileSaver::Deinit();
}

// If a boot captured id 1 and a reload has since made it 2, nothing happens here, and the boot of
// reload 2 completes the transition itself.
void Game::CompleteOwnTransition(int capturedLoadingId) {
    if (capturedLoadingId == GameLoadingTransition::LoadingId()) {
        GameLoadingTransition::Complete();
    }
}

// The token is checked after each yield, because a reload can begin during any of them and the
// steps that follow would then act on the wrong scene. Parameters are taken by value, as the
// routine resumes after its caller has returned.
Routine Game::StartBattleRoutine(bool showLoading, Callback onCompleted, Ref<ArenaConfig> arenaConfigForLoading) {
    const GameLoadingTransition::Token token = GameLoadingTransition::Current();
    const double start = Time::Real();
    loading = true;
    lastBattleResult = {};
    Teardown();
    ReleaseAssets();
    Music::Fade(4.0f);
    if (showLoading) {
        co_yield LoadingScreen::Show(arenaConfigForLoading);
    }
    if (token.IsCancelled()) {
        co_return;
    }
    Sounds::SetVolumeMultiplayer(0, 1.0f);
    UI::OnStartBattle();
    co_yield LoadSceneNextFrame(BattleScene, token);
    if (token.IsCancelled()) {
        co_return;
    }
    PlayerProfileSaver::Save(nullptr, true);
    // Battle sounds are off just while the pool is filled, so that filling it cannot set any off.
    Sounds::BattleSoundsDisabled = true;
    Battle::Config->Pool.Fill(*Battle::Active->Pool, Battle::Active->BattleSpawnedRoot);
    Sounds::BattleSoundsDisabled = false;
    Cleanup();
    if (showLoading) {
        co_yield LoadingScreen::Hide();
    }
    if (token.IsCancelled()) {
        co_return;
    }
    if (const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile()) {
        profile->OnBattleLoaded();
    }
    // The profile hears first, then the listeners, then the caller's callback. Loading() is still
    // true for all three, unlike in the main-menu change.
    onBattleLoaded.Raise();
    RoutineHelper::InvokeCompletion(onCompleted);
    loading = false;
    ReportSceneLoading(BattleScene, start, true);
}

Routine Game::OpenMainMenuRoutine(Ref<BattleResult> result, bool showLoading, Callback onCompleted) {
    const GameLoadingTransition::Token token = GameLoadingTransition::Current();
    // A login that has not succeeded by now is asked for again on each opening of the menu,
    // without waiting for the answer.
    if (!LoginAuth::Instance().LoggedIn()) {
        LoginAuth::Instance().Login();
    }
    const double start = Time::Real();
    lastBattleResult = std::move(result);
    loading = true;
    Teardown();
    Tweens::SetDefaultUpdate(TweenUpdate::Normal);
    // The battle's own sounds play softer under the main menu's background battle.
    Sounds::SetVolumeMultiplayer(0, Config()->Visual->BattleSoundsVolumeInMainMenu);
    ReleaseAssets();
    if (showLoading) {
        co_yield LoadingScreen::Show(nullptr);
    }
    if (token.IsCancelled()) {
        co_return;
    }
    const Ref<LocaleRequest> locale = Localization::LoadLocaleAsync();
    while (locale && !locale->IsDone) {
        co_yield NextFrame;
    }
    if (token.IsCancelled()) {
        co_return;
    }
    UI::OnOpenMainMenu();
    // A Ref of its own, not a reference: the routine yields between the two calls below, and the
    // same profile must receive both even if another becomes current meanwhile.
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (profile) {
        profile->BeforeMainMenuLoaded();
    }
    co_yield LoadSceneNextFrame(MainMenuScene, token);
    if (token.IsCancelled()) {
        co_return;
    }
    if (profile) {
        profile->OnMainMenuLoaded();
    }
    BattleLauncher::ResetBattleSettings();
    PlayerProfileSaver::Save(nullptr, false);
    // The token is checked inside the loop, or a reload begun during maintenance would leave this
    // routine waiting until the maintenance ended.
    while (MaintenanceHandler::Instance().UnderMaintenance()) {
        if (token.IsCancelled()) {
            co_return;
        }
        co_yield NextFrame;
    }
    // With showLoading false, a curtain left by a change that was cut short is still lifted here.
    if (showLoading || CurtainLeftDown()) {
        co_yield LoadingScreen::Hide();
    }
    if (token.IsCancelled()) {
        co_return;
    }
    // Cleared before the listeners run, so that a change begun by one of them keeps the flag it
    // sets.
    loading = false;
    onMainMenuLoaded.Raise();
    RoutineHelper::InvokeCompletion(onCompleted);
    ReportSceneLoading("Menu", start, false);
    Ads::Load(true);
}

// The curtain is shown for every mode, and the callback runs while it is still down, after the
// scene has loaded and the profile has been saved.
Routine Game::StartModeRoutine(std::string sceneName, Callback onSceneLoaded) {
    const double start = Time::Real();
    loading = true;
    lastBattleResult = {};
    Teardown();
    ReleaseAssets();
    co_yield LoadingScreen::Show(nullptr);
    Sounds::SetVolumeMultiplayer(0, 1.0f);
    UI::OnBeforeEventScene();
    co_yield LoadSceneNextFrame(sceneName, GameLoadingTransition::Current());
    PlayerProfileSaver::Save(nullptr, true);
    Cleanup();
    RoutineHelper::InvokeCompletion(onSceneLoaded);
    co_yield LoadingScreen::Hide();
    loading = false;
    ReportSceneLoading(sceneName, start, true);
}

// Stops only the routines of MetaRoutineHelper; the scene changes are launched through
// RoutineHelper.
void Game::Teardown() {
    Battle::Exit();
    MetaRoutineHelper::StopRoutines();
}

void Game::ReleaseAssets() {
    ConfigAssetAssetRef::Reset();
}

void Game::Cleanup() {
    // Unused assets are freed at the end of the frame by the engine, which has no garbage to collect.
}

// Without a level the event carries no Level field, while the log line shows 0. A change begun at
// 20.0 and reported at 23.7 gives a time of 3.
void Game::ReportSceneLoading(std::string_view scene, double start, bool withLevel) {
    const int seconds = SecondsSince(start);
    const int level = withLevel ? CurrentLevel() : 0;
    Json parameters = Json::MakeObject({{"Scene", scene}, {"Time", seconds}});
    if (withLevel) {
        parameters.Set("Level", level);
    }
    Analytics::SendTechEvent("SceneLoading", parameters);
    Log::Info(Format("[Game] {0} loaded in {1} s at level {2}", scene, seconds, level));
}

int Game::CurrentLevel() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->MainChain().Level() : 0;
}

}
