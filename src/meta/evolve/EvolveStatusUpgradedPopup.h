#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <functional>

namespace game {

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

    void SetTo(int32_t newStatusLevel);
};

}
