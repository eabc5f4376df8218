#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

/// Shows the current map's cash icon on the image, or else the sprite renderer, of its object whenever it is enabled.
class VirusLabCashIcon final : public BehaviourWithPlayerProfile {
private:
    void WhenEnabled() override;
};

}
