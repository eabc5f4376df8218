#pragma once

#include "engine/scene/Component.h"
#include "meta/evolve/EvolveComponent.h"

namespace engine {
class Image;
}

namespace game {

class EvolveRaritySwitcher;
class Text;
class TextShowTooltip;

/// The marker of a periodic bonus's next level on the evolve bar: the bonus in its rarity, what the level adds, and
/// on a press the bonus's title and description.
class EvolvePeriodicBonusLevelUpRewardView final : public Component {
public:
    Handle<EvolveRaritySwitcher> Rarity;  ///< Optional: the rarity background.
    Handle<engine::Image> Icon;
    Handle<Text> Value;
    Handle<TextShowTooltip> Tooltip;  ///< Optional.

    void SetTo(const EvolveComponent::PeriodicBonusLevelUpReward& reward);
};

}
