#pragma once

#include "engine/reflect/Asset.h"

#include <string>
#include <vector>

namespace game {

/// The configuration of saving progress to a linked account: when the reminder starts, and where Facebook sign-in is
/// not offered.
class SaveProgressConfig final : public Asset {
public:
    /// The settings remind the player to save the progress from this main-campaign level on.
    int MinNotificationLevel = 11;
    /// Region codes, compared without regard to case.
    std::vector<std::string> FacebookRestrictedRegions = {"RU", "CN"};
};

}
