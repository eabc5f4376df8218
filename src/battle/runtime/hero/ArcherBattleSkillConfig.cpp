/*
 * Describes the archer's skill asset and its nested price curve to the reflection layer.
 */
#include "battle/runtime/hero/ArcherBattleSkillConfig.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace game {

DESCRIBE(ArcherBattleSkillConfig::UpgradePriceData) {
    FIELD(A);
    FIELD(B);
    FIELD(C);
}

// The two actions may be absent, so ArcherBattleLevelUps tests each one before applying it.
DESCRIBE(ArcherBattleSkillConfig, Asset) {
    FIELD(Title);
    FIELD(Icon).Optional();
    FIELD(CurrentValue);
    FIELD(ValueFormat);
    FIELD(InitAction).Optional();
    FIELD(UpgradedAction).Optional();
    FIELD(BonusValue);
    FIELD(UpgradePrice);
    FIELD(MaxLevel);
}

}
