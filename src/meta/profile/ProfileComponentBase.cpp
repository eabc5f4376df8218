/*
 * Supplies the do-nothing defaults for Init and UpdateVersion, and records the owner that
 * Profile() and HasOwner() read.
 */
#include "meta/profile/ProfileComponentBase.h"

#include "meta/profile/PlayerProfile.h"

namespace game {

void ProfileComponentBase::Init(ProfileComponentModelContainer&, const ProfileConfigs&) {}

void ProfileComponentBase::UpdateVersion(const std::string&, const std::string&) {}

void ProfileComponentBase::SetProfile(PlayerProfile& profile) {
    _profile = &profile;
}

}
