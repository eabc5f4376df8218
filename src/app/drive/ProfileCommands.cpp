// The commands of scripts that look into the player's profile and its saves.

#include "core/services/Console.h"
#include "core/services/TimeController.h"
#include "engine/reflect/Json.h"
#include "engine/script/ScriptCommands.h"
#include "engine/storage/Preferences.h"
#include "meta/abtests/ABTestComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/TimeComponent.h"

namespace game {

/// Spoils the current player's saved record as a torn or tampered file would, and lets go of the profile, so that
/// nothing saves over the damage before the next start.
SCRIPT_COMMAND("damage-save", "") {
    const std::string key = PlayerProfileSaver::GetPlayerProfileKey(IGetCurrentPlayer::PlayfabId());
    Preferences::SetString(key, R"({ "SaveVersion": 3, "Time": { "AcitveDay": "yesterday" )");
    Preferences::Flush();
    IGetCurrentPlayer::SetProfile(nullptr);
    play.RunFrames();
}

/// Flags the current player's saved record as an administrator's, as the server's staff would, and lets go of the
/// profile, so that nothing saves over the flag before the next start reads it.
SCRIPT_COMMAND("admin-save", "") {
    const std::string key = PlayerProfileSaver::GetPlayerProfileKey(IGetCurrentPlayer::PlayfabId());
    Json record = Json::Parse(Preferences::GetString(key, "{}"));
    record.Set("Admin", true);
    Preferences::SetString(key, record.Dump());
    Preferences::Flush();
    IGetCurrentPlayer::SetProfile(nullptr);
    play.RunFrames();
}

/// Opens the administrators' console modules, as the profile of an administrator does when the game has loaded.
SCRIPT_COMMAND("console-admin", "") {
    Console::EnableAdmin();
    play.RunFrames();
}

/// Whether something holds the game's clock, as the open console does.
SCRIPT_VALUE("game-paused") {
    return Game::Time().IsPaused();
}

/// The current player's variant of the A/B test "LevelsDaily", or "" when none is assigned.
SCRIPT_VALUE("ab-levels-daily") {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->ABTests().GetVariant(ABTestComponent::LevelsDailyId).value_or("") : std::string();
}

SCRIPT_VALUE("game-loaded") {
    return Game::Inited();
}

SCRIPT_VALUE("player-id") {
    return IGetCurrentPlayer::PlayfabId();
}

SCRIPT_VALUE("campaign-level") {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->MainChain().Level() : 0;
}

SCRIPT_VALUE("active-days") {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->Time().AcitveDays() : -1;
}

/// The saved record that could not be read, as it was kept aside.
SCRIPT_VALUE("damaged-save") {
    return Preferences::GetString(PlayerProfileSaver::GetBackupKey(IGetCurrentPlayer::PlayfabId()));
}

}
