/*
 * Turns a stage index into a stage: a designed one from the list, or, past its end in an unlimited
 * arena, one made on the spot from the cycled spawns and the last stage's scales.
 */
#include "modes/tower_defence/runtime/TurrholdArenaRef.h"

#include "engine/reflect/Describe.h"
#include "modes/tower_defence/runtime/TurrholdStage.h"

#include <algorithm>

namespace game {

DESCRIBE(TurrholdArenaRef) {
    FIELD(LandscapeName);
    FIELD(LoseHeroModel).Optional();
    FIELD(Stages);
    FIELD(LastStageUnlimited);
    FIELD(UnlimitedHpScaleStep);
    FIELD(UnlimitedDamageScaleStep);
}

Ref<TurrholdStage> TurrholdArenaRef::GetStage(int index) const {
    const int count = StageCount();
    if (count == 0) {
        return {};
    }
    // A negative index takes this branch too and gets the first stage; past the end, a limited
    // arena repeats its last one.
    if (index < count || !LastStageUnlimited) {
        return Stages[static_cast<size_t>(std::clamp(index, 0, count - 1))];
    }
    return MakeUnlimitedStage(index);
}

Ref<TurrholdStage> TurrholdArenaRef::MakeUnlimitedStage(int index) const {
    const int count = StageCount();
    const TurrholdStage& cycled = *Stages[static_cast<size_t>(index % count)];
    const TurrholdStage& last = *Stages.back();
    // Counts from 1 just past the list: with 3 stages, index 4 cycles to entry 1 and is 2 past, so
    // a step of 0.5 adds 1.0 to the last health scale.
    const float stagesPast = static_cast<float>(index - count + 1);
    Ref<TurrholdStage> stage = New<TurrholdStage>();
    stage->SpawnConfigName = cycled.SpawnConfigName;
    stage->OnEnemyCreated = cycled.OnEnemyCreated;
    stage->AdditionalPool = cycled.AdditionalPool;
    stage->HpScale = last.HpScale + UnlimitedHpScaleStep * stagesPast;
    stage->DamageScale = last.DamageScale + UnlimitedDamageScaleStep * stagesPast;
    stage->ExpectedSpentCoin = 0;
    return stage;
}

std::optional<std::string> TurrholdArenaRef::GetSpawnConfigForStage(int index) const {
    const Ref<TurrholdStage> stage = GetStage(index);
    if (!stage) {
        return std::nullopt;
    }
    return stage->SpawnConfigName;
}

}
