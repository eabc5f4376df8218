/*
 * Charges the hero's progress or sets an ultimate off, and does so in real battles only.
 * AddUltimate picks the receiver by the battle's type, while the two experience actions go
 * straight to their own receiver. The getters are read after the check for a real battle, so
 * elsewhere they are not evaluated.
 */
#include "battle/behaviours/vocabulary/hero/UltimateActions.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/BattleType.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/ArcherBattleLevelUps.h"
#include "battle/runtime/hero/BattleRollbackChainLevelUps.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(HeroActions::AddUltimate, HeroAction) {
    FIELD(Amount);
}

void HeroActions::AddUltimate::Apply(Hero& hero, const UnitActionContext& context) {
    Battle& battle = *Battle::Active;
    if (!battle.IsRealBattle()) {
        return;
    }
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const int amount = Math::RoundToInt(Amount->Get());
    if (battle.Type() == BattleType::Archer) {
        // The bonus is always asked for here, whereas AddArcherExperience leaves that to its
        // ApplyBonus field.
        battle.ArcherLevelUps->AddExperience(amount, true);
    } else if (battle.Type() == BattleType::Chain) {
        battle.RollbackChainLevelUps->AddCollected(amount);
    } else if (!battle.WaveCompleted) {
        // In the remaining types, a charge that comes after the wave is completed is dropped; the
        // two branches above have no such condition.
        hero.Ultimate->AddCollected(amount);
    }
}

DESCRIBE(HeroActions::AddArcherExperience, HeroAction) {
    FIELD(Amount);
    FIELD(ApplyBonus);
}

void HeroActions::AddArcherExperience::Apply(Hero& hero, const UnitActionContext& context) {
    if (Battle::Active->IsRealBattle()) {
        // The battle's type is not checked, so ArcherLevelUps has to exist wherever this action is
        // used in a real battle.
        Battle::Active->ArcherLevelUps->AddExperience(Math::RoundToInt(Amount->Get()), ApplyBonus);
    }
}

DESCRIBE(HeroActions::AddRollbackChainExperience, HeroAction) {
    FIELD(Amount);
}

void HeroActions::AddRollbackChainExperience::Apply(Hero& hero, const UnitActionContext& context) {
    if (Battle::Active->IsRealBattle()) {
        Battle::Active->RollbackChainLevelUps->AddCollected(Math::RoundToInt(Amount->Get()));
    }
}

DESCRIBE(HeroActions::ActivateUltimate, HeroAction) {
    FIELD(Bonus);
    FIELD(AsCollected);
}

void HeroActions::ActivateUltimate::Apply(Hero& hero, const UnitActionContext& context) {
    if (!Battle::Active->IsRealBattle()) {
        return;
    }
    if (AsCollected) {
        hero.Ultimate->ActivateCollectedUltimate(Bonus);
    } else {
        // Bonus is dereferenced here, so it must be set.
        hero.Ultimate->ActivateUltimate(*Bonus, false);
    }
}

}
