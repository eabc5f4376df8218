#pragma once

#include "engine/reflect/Asset.h"

#include <string>
#include <vector>

namespace game {

/// The configuration of saving progress to a linked account: where Facebook sign-in is not offered.
class SaveProgressConfig final : public Asset {
public:
    /// Region codes, compared without regard to case.
    std::vector<std::string> FacebookRestrictedRegions = {"RU", "CN"};
};

}
