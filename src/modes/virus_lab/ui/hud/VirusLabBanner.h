#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

/// Shows the current map's banner on the image of its object whenever it is enabled.
class VirusLabBanner final : public BehaviourWithPlayerProfile {
private:
    void WhenEnabled() override;
};

}
