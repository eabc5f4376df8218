#pragma once

#include "battle/runtime/arena/ArenaConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <functional>
#include <vector>

namespace game {

/// Builds the arena configuration of every battle that the meta-game starts: the enemy scale asked for by a mode,
/// adjusted to the hero's power, and the configuration that packs the arenas, that scale, the modes' drop amounts and
/// the mode's end-of-level callback. It keeps no state and reads its siblings at each call.
class ArenaGeneratorComponent final : public ProfileComponentBase {
public:
    using EndLevelAction = std::function<std::vector<Ref<IDroppedReward>>(Battle&)>;

    /// A boss factor of -1 is that of the normal enemies; a power level below 1 is the current campaign level.
    ArenaConfig::ScaleConfig GetScale(float hp, float damage, float bossHp, float bossDamage, int powerLevel,
                                      bool ignoreAutoAdjust, float amount, float powerCoeff,
                                      int extraPowerUIStep) const;
    /// Takes the arenas over; the configuration's features are those of every arena.
    Ref<ArenaConfig> CreateArena(BattleType type, std::vector<ArenaInfo> levels, const ArenaConfig::ScaleConfig& scale,
                                 EndLevelAction endLevelAction) const;

private:
    void FillRandomBackgrounds(std::vector<ArenaInfo>& levels) const;
    /// The enemies' strength once the hero's power is weighed against the enemy power a; a hero without power yet
    /// leaves it as it is.
    float AdjustedPower(float a, ArenaConfig::ScaleConfig& scale) const;
    float BossAttackBonus() const;
    ArenaConfig::DropAmountConfig MakeDropAmounts() const;
};

}
