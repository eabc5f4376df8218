/*
 * Decides whether a provider may be offered in the player's region, by matching the region the
 * server registry reports against the configured Facebook list.
 */
#include "meta/server_client/social/SocialRegionRestrictions.h"

#include "engine/format/Text.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/social/SaveProgressConfig.h"

#include <algorithm>

namespace game::SocialRegionRestrictions {

const SaveProgressConfig& Config() {
    // The fallback is created once and kept, so the returned reference stays valid after the call.
    static const Ref<SaveProgressConfig> fallback = New<SaveProgressConfig>();
    const Ref<GameConfig>& game = Game::Config();
    return game && game->SaveProgress ? *game->SaveProgress : *fallback;
}

bool IsFacebookRestricted() {
    const std::string region = ServerRegistry::PlayerRegion();
    // An unknown region counts as restricted, so Facebook stays unavailable until a region is
    // known.
    if (region.empty()) {
        return true;
    }
    return IsRestrictedRegion(region);
}

bool IsRestrictedRegion(const std::string& region) {
    return std::ranges::any_of(Config().FacebookRestrictedRegions, [&region](const std::string& each) {
        return engine::Text::EqualsIgnoreCase(each, region);
    });
}

bool IsAllowedInPlayerRegion(AuthProviderType type) {
    // Other providers pass without the region being read.
    return type != AuthProviderType::Facebook || !IsFacebookRestricted();
}

}
