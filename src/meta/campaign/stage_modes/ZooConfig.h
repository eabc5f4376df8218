#pragma once

#include "meta/campaign/stage_modes/StageModeBaseConfig.h"

namespace game {

class MetaResourcePetEggConfig;

/// The zoo: a stage table whose first two rewards are the pet eggs and bones that its arenas scatter. Content:
/// configs/Modes/ZooConfig.
class ZooConfig final : public StageModeBaseConfig {
public:
    Ref<MetaResourcePetEggConfig> PetEggResource;  ///< The eggs that the win event counts.

    void CheckContent() const;
};

}
