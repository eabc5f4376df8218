#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <functional>

namespace game {

class HeroViewInUI;
class Text;

/// The popup of a status rise: the previous and the new status, and for attack, health and defence the previous and
/// the new value with the gain.
class EvolveStatusUpgradedPopup final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> PreviousStatus;
    Handle<Text> NewStatus;
    Handle<Text> AttackText;
    Handle<Text> HealthText;
    Handle<Text> DefenceText;
    Handle<HeroViewInUI> HeroView;  ///< Optional: the selected hero in the player's items.

    void SetTo(int32_t newStatusLevel);
};

}
