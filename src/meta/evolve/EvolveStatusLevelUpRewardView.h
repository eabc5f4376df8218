#pragma once

#include "meta/evolve/EvolveComponent.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Text;
class TextShowTooltip;

/// The marker of a status rise on the evolve bar: the name of the new status, and on a press what a status is.
class EvolveStatusLevelUpRewardView final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> StatusName;
    Handle<TextShowTooltip> Tooltip;  ///< Optional.

    void SetTo(const EvolveComponent::StatusLevelUpReward& reward);
};

}
