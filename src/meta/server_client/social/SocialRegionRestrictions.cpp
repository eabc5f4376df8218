#include "meta/server_client/social/SocialRegionRestrictions.h"

#include "engine/object/Statics.h"

#include <algorithm>
#include <cctype>

namespace game::SocialRegionRestrictions {
namespace {

bool EqualsIgnoringCase(const std::string& left, const std::string& right) {
    return std::ranges::equal(left, right,
                              [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); });
}

}

ON_RESET {
    FacebookRestrictedRegions = {"RU", "CN"};
    PlayerRegion = {};
}

bool IsFacebookRestricted() {
    const std::string region = PlayerRegion ? PlayerRegion() : std::string();
    if (region.empty()) {
        return true;
    }
    return IsRestrictedRegion(region);
}

bool IsRestrictedRegion(const std::string& region) {
    return std::ranges::any_of(FacebookRestrictedRegions,
                               [&region](const std::string& each) { return EqualsIgnoringCase(each, region); });
}

bool IsAllowedInPlayerRegion(AuthProviderType type) {
    return type != AuthProviderType::Facebook || !IsFacebookRestricted();
}

}
