#pragma once

#include "battle/units/weapons/IWeaponFindTarget.h"

namespace game {

/// For a unit that fights both sides: the nearest other enemy in range, unless its own target is nearer or there is
/// no such enemy.
class NearestEnemyOrHero_ForCreatives final : public IWeaponFindTarget, public IWeaponFindTargetCreatorRanged {
public:
    Handle<game::Unit> Unit;
    float Range = 0.0f;  ///< As it was when the weapon was made.
    std::vector<Target> Targets;

    Ref<IWeaponFindTarget> Create(IProjectileWeapon& weapon, FloatValue& range) override;
    void StartAttack() override { Targets.clear(); }
    const std::vector<Target>& GetTargets(bool ignoreRange) override;

private:
    game::Unit* Choose() const;
};

}
