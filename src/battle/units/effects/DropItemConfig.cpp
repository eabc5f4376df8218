/*
 * Describes a collectable item in data, applies its effect to the hero who takes it, and tells
 * whether the current battle leaves it out. Add works on the hero it is given, while ShouldSkip
 * reads the active battle, so one must exist.
 */
#include "battle/units/effects/DropItemConfig.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/MarksOnScreenUI.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/units/effects/Drop.h"
#include "core/random/IRandom.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace game {

DESCRIBE(DropItemConfig, Asset) {
    FIELD(Icon).Optional();
    FIELD(Drop);
    FIELD(DropScale);
    FIELD(ApplyDropCountBonus);
    FIELD(AutoCollectAtWaveEndProbability);
    FIELD(DontCollectMagnet);
    FIELD(DestroyImmediateAfterWaveEnd);
    FIELD(ShowUIMark);
    FIELD(UIMark).Optional();
    FIELD(OnAddAction).Optional();
    FIELD(CountWithFxs);
}

DESCRIBE(UltimateDropItemConfig, DropItemConfig) {
    FIELD(Ultimate).Optional();
}

DESCRIBE(UltimatePieceDropItemConfig, DropItemConfig) {}

DropItemConfig::DropItemConfig() : Context(New<EvaluationContext>()) {}

void DropItemConfig::Add(Hero& hero) {
    // Set before Apply, so that the action runs with this item's own variables.
    EvaluationContext::SetCurrent(Context);
    if (OnAddAction) {
        OnAddAction->Apply(hero, {hero});
    }
    hero.BattleStats->CountDrop(*this);
}

bool DropItemConfig::ShouldSkip() const {
    return Battle::Active->SkipDrops.contains(AssetName());
}

// Rolls on each call, so answers can differ. With an UltimateChance of 0.3, a roll of 0.2 skips
// the piece, and 0.7 leaves it to the name check.
bool UltimatePieceDropItemConfig::ShouldSkip() const {
    return Battle::Active->Random->NextFloat() < Battle::Active->UltimateChance || DropItemConfig::ShouldSkip();
}

}
