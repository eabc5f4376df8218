#pragma once

#include "core/components/physics/Trigger2DDelegates.h"

namespace game {

class IUnitCondition;

/// Lets a trigger's relay pass only the colliders of units.
class OnTriggerEnterExitUnitCondition final : public OnTriggerEnterExit2DDelegate::ICondition {
public:
    Ref<IUnitCondition> Condition;  ///< None: every unit.

    bool IsMet(Collider& other) override;
};

}
