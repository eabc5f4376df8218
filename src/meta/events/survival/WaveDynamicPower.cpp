/*
 * Passes a wave's index, with this object as the context, to the assist configuration that works
 * out the power.
 */
#include "meta/events/survival/WaveDynamicPower.h"

#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/arena/ArenaWaveConfig.h"

namespace game {

float WaveDynamicPower::GetPower(ArenaWave& wave) {
    return GetPowerAt(wave.Index);
}

float WaveDynamicPower::GetPowerAt(int index) const {
    return Assist.GetPower(*this, index);
}

int WaveDynamicPower::ExpectedSpentCoinAt(int index) const {
    // An index outside the list, or an empty entry, expects 0 coins.
    if (index < 0 || index >= LevelCount()) {
        return 0;
    }
    const Ref<ArenaWaveConfig>& wave = Waves[static_cast<size_t>(index)];
    return wave ? wave->ExpectedSpentCoin : 0;
}

}
