#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/hud/UltimatesConfig.h"

namespace game {

class Unit;

namespace UnitActions::BattleProxy {

/// Decides which ultimate is collected next.
class SetNextCollectableUltimageBonus final : public IUnitAction {
public:
    Ref<UltimateBonus> Bonus;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// The next collected ultimate comes with its tutorial.
class SetNextCollectableUltimateTutorial final : public IUnitAction {
public:
    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// The next collected ultimate may be limited to the mythic ones.
class SetCollectableUltimageFirstMythicBonus final : public IUnitAction {
public:
    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Scales the odds of collecting ultimates of one rarity. Applications accumulate.
class AddCollectableUltimageProbabilityMultiplayerBonus final : public IUnitAction {
public:
    UltimateRarity Rarity = UltimateRarity::Common;
    float Multiplayer = 0.0f;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
