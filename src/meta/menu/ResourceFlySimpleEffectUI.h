#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Sprite;

}

namespace game {

class IReward;
class ResourceFlyEffectConfig;

/// The plain "+N" effect: the amounts of a grant rise in a small grid at a place of the world, one after another.
class ResourceFlySimpleEffectUI final : public Component {
public:
    /// Draws every reward of that fly effect as one, with this icon.
    struct OverridesConfig {
        Ref<ResourceFlyEffectConfig> Config;
        Ref<Sprite> Icon;
    };

    /// One entry of the grid.
    struct Effect {
        Ref<ResourceFlyEffectConfig> Config;
        Ref<Sprite> Icon;
        int Amount = 0;
    };

    float FlyTime = 3.0f;
    float DelayBetweenRewards = 0.2f;
    Vector2 DistanceBetweenRewards = {190.0f, 150.0f};
    std::vector<OverridesConfig> Overrides;

    /// With merge, the rewards of one fly effect show as one entry.
    void ShowRewards(const std::vector<Ref<IReward>>& rewards, bool merge);
    void CreateEffect(const Effect& effect, Vector2 anchoredPosition);

    /// The entries, merged and overridden as asked.
    std::vector<Effect> EffectsOf(const std::vector<Ref<IReward>>& rewards, bool merge) const;
    /// Where entry index of count stands: rows as wide as the square root, the last one centred.
    Vector2 GridPosition(int index, int count) const;

private:
    Routine CreateLater(float delay, Effect effect, Vector2 anchoredPosition);
    Routine DestroyAfter(float seconds);
};

}
