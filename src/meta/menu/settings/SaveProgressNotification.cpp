/*
 * Decides whether the save-progress reminder is due, from the player's level and a flag kept in
 * the profile's preferences. MarkClicked sets that flag, after which IsMet stays false for the
 * profile as long as the flag is kept.
 */
#include "meta/menu/settings/SaveProgressNotification.h"

#include "engine/assets/Assets.h"
#include "engine/object/Log.h"
#include "meta/menu/MainChainLevels.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/server_client/social/SaveProgressConfig.h"

namespace game {

namespace {

// Loaded on the first call and kept for the rest of the run, whatever the load gave.
const Ref<SaveProgressConfig>& Config() {
    static const Ref<SaveProgressConfig> config = Assets::Load<SaveProgressConfig>("SaveProgressConfig");
    return config;
}

}

bool SaveProgressNotification::IsMet() {
    if (!Game::Inited() || !IGetCurrentPlayer::Profile()) {
        return false;
    }
    if (!Config()) {
        engine::Log::Error("SaveProgressConfig not found in Resources");
        return false;
    }
    // The minimum itself counts: with a minimum of 10, level 9 is refused and level 10 goes on to
    // the flag.
    if (MainChainLevels::Level() < Config()->MinNotificationLevel) {
        return false;
    }
    return IGetCurrentPlayer::Profile()->Prefs().GetInt(ClickedKey) == 0;
}

void SaveProgressNotification::MarkClicked() {
    if (!Game::Inited() || !IGetCurrentPlayer::Profile()) {
        return;
    }
    IGetCurrentPlayer::Profile()->Prefs().SetInt(ClickedKey, 1);
}

}
