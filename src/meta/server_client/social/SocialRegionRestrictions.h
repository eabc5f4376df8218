#pragma once

#include "meta/server_client/social/AuthProviderType.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

/// Facebook sign-in is not offered in some regions, nor where the region is unknown.
namespace SocialRegionRestrictions {

/// The regions of the save-progress configuration; "RU" and "CN" until one is installed.
inline std::vector<std::string> FacebookRestrictedRegions = {"RU", "CN"};
/// The player's region, as the server registry keeps it.
inline std::function<std::string()> PlayerRegion;

bool IsFacebookRestricted();
/// Compared without regard to case.
bool IsRestrictedRegion(const std::string& region);
bool IsAllowedInPlayerRegion(AuthProviderType type);

}

}
