#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"

namespace game {

class Hero;
class IUnitAction;
struct UnitActionContext;

namespace HeroActions {

/// Once a wave, takes a lethal hit back whole.
class RescueCancelDamage final : public HeroAction {
public:
    Ref<IUnitAction> Action;  ///< Optional. Before the heal.

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Once a wave, a lethal hit leaves one point of health.
class RescueWith1Hp final : public HeroAction {
public:
    Ref<IUnitAction> Action;  ///< Optional. After the heal.

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

}

}
