#pragma once

#include "meta/server_client/social/AuthProviderType.h"

#include <string>

namespace game {

class SaveProgressConfig;

/// Facebook sign-in is not offered in some regions, nor where the region is unknown.
namespace SocialRegionRestrictions {

/// The save-progress configuration of the game configuration; a new one while the game configuration has none.
const SaveProgressConfig& Config();

bool IsFacebookRestricted();
/// Compared without regard to case.
bool IsRestrictedRegion(const std::string& region);
bool IsAllowedInPlayerRegion(AuthProviderType type);

}

}
