#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

/// Shows what the current map calls its farms on the text of its object whenever it is enabled.
class VirusLabFarmTitle final : public BehaviourWithPlayerProfile {
private:
    void WhenEnabled() override;
};

}
