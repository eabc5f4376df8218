#pragma once

#include "battle/units/unit/MonoUnitsTrigger.h"

namespace game {

/// A units trigger that works with whatever trigger collider its object has.
class UnitsTrigger final : public MonoUnitsTrigger {
public:
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerExited(Collider& other) override;
};

}
