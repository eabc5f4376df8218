#pragma once

#include "engine/reflect/Asset.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <vector>

namespace game {

/// How energy restores, what a campaign level costs and which packs are sold. Content: configs/Energy/EnergyConfig.
class EnergyConfig final : public Asset {
public:
    /// An energy pack of the purchase popup.
    struct Pack {
        int32_t Amount = 0;     ///< Energy granted.
        int32_t GemsPrice = 0;  ///< 0: free.
        bool ByAds = false;     ///< Obtained by watching a rewarded ad.
        int32_t Chances = 0;    ///< How many times a day it can be bought.
    };

    Handle<SceneObject> BuyPopup;   ///< The energy purchase popup.
    int32_t MaxEnergyBase = 0;      ///< The cap without the VIP bonus.
    int32_t RestorationPeriod = 0;  ///< Seconds per restored point; 0: energy does not restore.
    int32_t LevelEnergyPrice = 0;   ///< What a campaign level costs.
    std::vector<Pack> Packs;

    void CheckContent() const;
};

}
