#pragma once

#include "battle/runtime/arena/ArenaConfig.h"
#include "meta/events/IPowerAssistContext.h"
#include "meta/events/PowerAssistConfig.h"

#include <vector>

namespace game {

class ArenaWaveConfig;

/// The enemy power of each wave of a survival run: stronger for a player who spent fewer coins on the loadout than
/// the wave expects, weaker for one who spent more. The coins spent are those at the start of the run.
class WaveDynamicPower final : public ISpawnDynamicPower, public IPowerAssistContext {
public:
    PowerAssistConfig Assist;
    std::vector<Ref<ArenaWaveConfig>> Waves;
    int SpentCoin = 0;

    /// The factor on the health and damage of every enemy group the wave spawns.
    float GetPower(ArenaWave& wave) override;
    /// The same for a wave index.
    float GetPowerAt(int index) const;

    int LevelCount() const override { return static_cast<int>(Waves.size()); }
    int ExpectedSpentCoinAt(int index) const override;
    int SpentCoins() const override { return SpentCoin; }
};

}
