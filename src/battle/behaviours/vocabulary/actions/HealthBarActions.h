#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/units/UnitConfigRef.h"

namespace engine {
class Sprite;
}

namespace game {

class MultipleUnitHealthUI;
class Unit;
class UnitHealthUI;

namespace UnitActions {

/// Gives the unit a health bar of its own.
class CreateHealthUI final : public IUnitAction {
public:
    Handle<UnitHealthUI> Template;
    bool AttachToUnit = false;  ///< It then always goes with the unit.
    bool DestroyWhenDeath = false;
    float Offset = 0.0f;  ///< Upwards.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// One bar for the unit and for enemies that are still to appear.
class CreateMultipleHealthUI final : public IUnitAction {
public:
    Handle<MultipleUnitHealthUI> Template;
    std::vector<EnemyConfigRef> Enemies;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Shows the unit on the HUD's boss bar.
class CreateBossHealthUI final : public IUnitAction {
public:
    Ref<Sprite> Icon;                          ///< Optional. By default, the unit's own.
    std::vector<EnemyConfigRef> ExtraEnemies;  ///< They join the bar as they are created.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
