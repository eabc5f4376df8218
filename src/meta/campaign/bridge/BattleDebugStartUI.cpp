/*
 * Lets a developer pick a campaign level, landscape and spawn and fight that battle at once. Each
 * accepted edit goes into StartConfig and straight on to the device's preferences, so the stored
 * record keeps up with the inputs. The two profile buttons swap the loaded player and then rewrite
 * the inputs from StartConfig. Closing the screen hands the arena to the launcher, fills the
 * pools, enables the launcher and marks the hero so that the battle ends on the debug result.
 */
#include "meta/campaign/bridge/BattleDebugStartUI.h"

#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Serializer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextInput.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/PetConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "presentation/audio/Sounds.h"

#include <charconv>

namespace game {

// Every field is optional, so a record that lacks some of them, even an empty object, can still be
// read and leaves those at their defaults.
DESCRIBE(BattleDebugStartUI::Config) {
    FIELD(Level).Optional();
    FIELD(Landscape).Optional();
    FIELD(Spawn).Optional();
    FIELD(FeatureIds).Optional();
    FIELD(Equipment).Optional();
    FIELD(OverridePet).Optional();
    FIELD(Pet).Optional();
    FIELD(PetLevel).Optional();
    FIELD(Extra).Optional();
}

DESCRIBE(BattleDebugStartUI, BehaviourWithPlayerProfile) {
    FIELD(Launcher);
    FIELD(Container).Optional();
    FIELD(Level);
    FIELD(Landscape);
    FIELD(Spawn);
    METHOD(OnTest);
    METHOD(OnLoadLocalProgress);
    METHOD(OnClose);
}

namespace {

/// The whole number that the text holds, none for anything else.
std::optional<int> WholeNumber(const std::string& text) {
    // The parse must consume the whole text: "12" gives 12 and "-3" gives -3, while "12a" stops
    // before the end, " 12" fails at the space and a number too large for int reports an error.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

}

BattleDebugStartUI::Config BattleDebugStartUI::LoadConfig() {
    Config config;
    Serializer::Read(config, Json::Parse(Preferences::GetString(ConfigKey, "{}")));
    return config;
}

void BattleDebugStartUI::StoreConfig(const Config& config) {
    Preferences::SetString(ConfigKey, Serializer::Write(config).Dump());
    Preferences::Flush();
}

/// The screen waits hidden until a developer shows it.
void BattleDebugStartUI::WhenCreated() {
    // Loaded before the handlers are attached, because each handler stores the whole of
    // StartConfig and would otherwise replace the saved record with defaults.
    StartConfig = LoadConfig();
    Level->OnValueChanged.Add(this, &BattleDebugStartUI::OnLevelChanged);
    Landscape->OnValueChanged.Add(this, &BattleDebugStartUI::OnLandscapeChanged);
    Spawn->OnValueChanged.Add(this, &BattleDebugStartUI::OnSpawnChanged);
    GetSceneObject().SetActive(false);
}

void BattleDebugStartUI::WhenStarted() {
    OnTest();
}

void BattleDebugStartUI::OnTest() {
    Game::Deinit();
    const Ref<ProfileComponentList::ProfileModel> save = Game::Config()->InitPlayer->InitConfig.GetInitSave();
    // The new player's save goes under the debug id's key before that id is loaded, so each call
    // overwrites the earlier debug progress.
    Preferences::SetString(PlayerProfileSaver::GetPlayerProfileKey(DebugPlayerId), save->ToJson().Dump());
    Game::LoadLocal(DebugPlayerId);
    RefreshInputs();
}

void BattleDebugStartUI::OnLoadLocalProgress() {
    Game::LoadLocal();
    if (HasProfile()) {
        StartConfig.Level = Profile().MainChain().Level();
    }
    // Stored explicitly, since the refresh below changes the level's text without calling
    // OnLevelChanged.
    Store();
    RefreshInputs();
}

void BattleDebugStartUI::OnLevelChanged(const std::string& text) {
    // While the text is empty or half typed, the last whole number stays in force: clearing "12"
    // keeps level 12 stored.
    if (const std::optional<int> level = WholeNumber(text)) {
        StartConfig.Level = *level;
        Store();
    }
}

void BattleDebugStartUI::OnLandscapeChanged(const std::string& text) {
    StartConfig.Landscape = text;
    Store();
}

void BattleDebugStartUI::OnSpawnChanged(const std::string& text) {
    StartConfig.Spawn = text;
    Store();
}

/// The battle scene's launcher starts the debug arena once it is enabled; its end names the result and starts again.
void BattleDebugStartUI::OnClose() {
    GetSceneObject().SetActive(false);
    // The settings must be in place before the launcher is enabled, as it starts the battle from
    // then on.
    BattleLauncher::SetBattleSettings(Profile().MainChain().GetArenaConfig(-1, StartConfig.Level, true));
    FillPools();
    Launcher->SetActive(true);
    MarkHeroAsDebug();
}

/// What the battle makes ahead is made now, silently, as for a battle started from the menu.
void BattleDebugStartUI::FillPools() {
    if (!Battle::Config || !Battle::Active || !Battle::Active->Pool) {
        return;
    }
    // The earlier value is restored rather than false, so sounds that were already off stay off.
    const bool soundsDisabled = Sounds::BattleSoundsDisabled;
    Sounds::BattleSoundsDisabled = true;
    Battle::Config->Pool.Fill(*Battle::Active->Pool, Battle::Active->BattleSpawnedRoot);
    Sounds::BattleSoundsDisabled = soundsDisabled;
}

/// The hero of the launcher's battle ends on the developers' result, whenever it is made.
void BattleDebugStartUI::MarkHeroAsDebug() {
    const Handle<BattleLauncher> launcher = Launcher->GetComponent<BattleLauncher>();
    WatchedBattle = launcher ? launcher->Battle : Handle<Battle>{};
    if (!WatchedBattle) {
        return;
    }
    // A hero that already exists will not be announced again, so it is marked directly; otherwise
    // the mark waits for the event.
    if (WatchedBattle->Hero) {
        OnHeroCreated();
        return;
    }
    HeroCreated = WatchedBattle->OnHeroCreated.Add(this, &BattleDebugStartUI::OnHeroCreated);
}

void BattleDebugStartUI::OnHeroCreated() {
    if (!WatchedBattle) {
        return;
    }
    // Unsubscribed first, so one start marks one hero.
    WatchedBattle->OnHeroCreated.Remove(HeroCreated);
    HeroCreated = Subscription::None;
    if (WatchedBattle->Hero) {
        // BattleHandler::ShowBattleCompletedUI reads this value to choose the result screen.
        WatchedBattle->Hero->BattleStats->BattleCompletedUI = BattleStats::BattleCompletedUIType::Debug;
    }
}

void BattleDebugStartUI::Store() {
    StoreConfig(StartConfig);
}

void BattleDebugStartUI::RefreshInputs() {
    Level->SetTextWithoutNotify(Format("{0}", StartConfig.Level));
    Landscape->SetTextWithoutNotify(StartConfig.Landscape);
    Spawn->SetTextWithoutNotify(StartConfig.Spawn);
}

}
