/*
 * Answers the clock's calls about frame times, pause, return and quitting. In a battle, ordinary
 * frames go to the battle's performance statistics; a time above MaxTimeFreezeInterval becomes a
 * TimeFreeze event that says where the player was. Pause and quitting save the profile, and a
 * return after a long pause refreshes first the profile and then what is shown of it.
 */
#include "app/start_up/ApplicationLifecycleHandler.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/scene/Time.h"
#include "meta/analytics/Analytics.h"
#include "meta/menu/TabSelector.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/shouts/HeroShoutsComponent.h"

#include <cmath>

namespace game {

TimeController& ApplicationLifecycleHandler::Init() {
    TimeController& clock = TimeController::Instance();
    clock.Handler = New<ApplicationLifecycleHandler>();
    return clock;
}

void ApplicationLifecycleHandler::TrackTimeFreeze(float time) {
    // Long frames are expected while the game loads, so they are not reported as freezes.
    if (!Game::Inited() || Game::Loading()) {
        return;
    }
    SampleBattleFrame();
    if (time > MaxTimeFreezeInterval) {
        SendTimeFreeze(time);
    }
}

void ApplicationLifecycleHandler::SampleBattleFrame() {
    if (!Battle::Active || TimeController::Instance().IsPaused()) {
        return;
    }
    const float frame = Time::UnscaledDelta();
    // A frozen frame is kept out, as one of several seconds would distort the battle's statistics.
    if (frame <= MaxTimeFreezeInterval) {
        Battle::Active->PerfomanceStats.RegisterFrame(frame);
    }
}

void ApplicationLifecycleHandler::SendTimeFreeze(float time) {
    const Battle* battle = Battle::Active.Get();
    // The battle that plays in the main menu counts as the menu and adds no battle fields.
    const bool inBattle = battle && battle->Type() != BattleType::BattleInMainMenu;
    // The time is rounded down to half a second: 2.8 is sent as 2.5.
    Json parameters = Json::MakeObject({
        {"Time", static_cast<double>(std::floor(time * 2.0f) / 2.0f)},
        {"Scene", inBattle ? "battle" : "main"},
        {"Tab", TabSelector::LastIndex},
        {"Ui", UI::GetLastPopupName()},
    });
    if (inBattle) {
        AddBattleFields(parameters, *battle);
    }
    Analytics::SendTechEvent("TimeFreeze", parameters);
}

void ApplicationLifecycleHandler::AddBattleFields(Json& parameters, const Battle& battle) {
    // Stays null unless the arena has a config with at least one entry, of which the first is
    // used. The event then carries empty strings, so its set of fields does not change.
    const ArenaInfo* info = nullptr;
    if (battle.Arena && battle.Arena->Config && !battle.Arena->Config->Infos.empty()) {
        info = &battle.Arena->Config->Infos.front();
    }
    parameters.Set("BattleType", EnumName(battle.Type()));
    parameters.Set("Landscape", info ? info->Landscape : std::string());
    parameters.Set("Spawn", info ? info->Spawn : std::string());
    parameters.Set("Wave", battle.Arena ? battle.Arena->CurrentWaveIndex : -1);
    parameters.Set("BattleTime", static_cast<int64_t>(std::nearbyint(battle.Time)));
    parameters.Set("Units", static_cast<int64_t>(battle.Units.size()));
    parameters.Set("Enemies", static_cast<int64_t>(battle.Enemies.size()));
}

// The system may end a process in the background without a further call, so this can be the last
// chance to save.
void ApplicationLifecycleHandler::OnAppPause() {
    PlayerProfileSaver::Save(nullptr, true);
}

/// Without a profile (a pause that ended while the game was still loading) there is nothing to bring up to date.
void ApplicationLifecycleHandler::OnApplicationReturnAfterPause(bool longPause) {
    // Told on every return, even a short one or one without a profile, hence before the check.
    Game::OnApplicationPause(false);
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!longPause || !profile) {
        return;
    }
    // The profile has to be updated before the refresh, or the screens would show its old state.
    profile->ReturnAfterLongPause();
    UI::Refresh();
    profile->HeroShouts().SetMoment(HeroShoutMoment::GameStarted);
}

/// Closing the window must not lose what was played since the last scene change. The desktop game quits by its
/// window, so it saves here as the development editor does.
void ApplicationLifecycleHandler::OnAppQuit() {
    // Before the game has loaded there is no played progress to keep, but the game is still told
    // of the quitting.
    if (Game::Inited()) {
        PlayerProfileSaver::Save(nullptr, true);
    }
    Game::OnApplicationQuit();
}

}
