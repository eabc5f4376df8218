#pragma once

#include "battle/units/weapons/IWeaponFindTarget.h"
#include "core/math/MinMax.h"

namespace game {

class IBattleTarget;

/// Where the owner's own target is heading, give or take a random offset.
class HeroAsTarget final : public IWeaponFindTarget, public IWeaponFindTargetCreatorRanged {
public:
    Handle<game::Unit> Unit;
    float Range = 0.0f;     ///< As it was when the weapon was made.
    bool LockHero = false;  ///< Once it has seen the target, it keeps its offsets and shoots even from out of range.
    float RandomOffsetRadius = 0.0f;
    MinMax MovePredictionSeconds;
    int ProjectilesCount = 1;
    std::vector<Target> Targets;

    Ref<IWeaponFindTarget> Create(IProjectileWeapon& weapon, FloatValue& range) override;
    void StartAttack() override { Targets.clear(); }
    const std::vector<Target>& GetTargets(bool ignoreRange) override;

private:
    Vector2 Predict(const IBattleTarget& target) const;
};

}
