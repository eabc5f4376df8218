/*
 * Implements the effects that a feature can have on a battle. Each ApplyTo writes into the shared
 * ActiveArenaFeatures, where spawn processes, hero actions and amount scales pile up in lists,
 * while the diamond safes bonus assigns its values. Arena::InitWaves reads the scales and the
 * added processes from there, so they must be applied before the waves are built.
 */
#include "battle/runtime/arena/ArenaFeatureModificators.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/SpawnProcessConfig.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(RandomModificator, IArenaFeatureModificator) {
    FIELD(Modificators);
}

DESCRIBE(AddHeroInitAction, IArenaFeatureModificator) {
    FIELD(Action).Optional();
}

DESCRIBE(AddSpawnProcess, IArenaFeatureModificator) {
    FIELD(SpawnProcess);
    FIELD(StartTimeOverride);
    FIELD(StartTime);
    FIELD(SpawnIntervalOverride);
    FIELD(SpawnInterval);
    FIELD(SpawnsCountOverride);
    FIELD(SpawnsCount);
    FIELD(GroupsCountPerSpawnOverride);
    FIELD(GroupsCountPerSpawn);
    FIELD(CountInGroupOverride);
    FIELD(CountInGroup);
}

DESCRIBE(AddAmountScale, IArenaFeatureModificator) {
    FIELD(ScaleData);
}

DESCRIBE(AddVariableValue, IArenaFeatureModificator) {
    FIELD(Variable);
    FIELD(Value);
}

DESCRIBE(AddIntVariableValue, IArenaFeatureModificator) {
    FIELD(Variable);
    FIELD(Value);
}

DESCRIBE(SetBoolVariable, IArenaFeatureModificator) {
    FIELD(Variable);
    FIELD(Value);
}

DESCRIBE(DiamondSafesBonus, IArenaFeatureModificator) {
    FIELD(DiamondSafesRate);
    FIELD(LooterSafesRate);
    FIELD(DropUnitDiamond);
    FIELD(LooterUnitDiamond);
}

// Draws anew at each call, and changes nothing when the draw gives none.
void RandomModificator::ApplyTo(ActiveArenaFeatures& features) {
    if (const Ref<IArenaFeatureModificator> drawn = CollectionExtensions::GetRandom(Modificators)) {
        drawn->ApplyTo(features);
    }
}

void AddHeroInitAction::ApplyTo(ActiveArenaFeatures& features) {
    // The action is optional, and an empty one is not added.
    CollectionExtensions::AddIfNotNull(features.HeroInitActions, Action);
}

void AddSpawnProcess::ApplyTo(ActiveArenaFeatures& features) {
    // Without overrides the configured process itself is added, not a copy, so whoever reads the
    // list shares it with this modificator.
    features.AdditionalSpawnProcesses.push_back(HasOverrides() ? DrawProcess() : SpawnProcess);
}

bool AddSpawnProcess::HasOverrides() const {
    return StartTimeOverride || SpawnIntervalOverride || SpawnsCountOverride || GroupsCountPerSpawnOverride ||
           CountInGroupOverride;
}

Ref<SpawnProcessConfig> AddSpawnProcess::DrawProcess() const {
    // The drawn values go into a copy. Written to the configured process, they would remain there
    // for later battles, even after a switch was turned off.
    const Ref<SpawnProcessConfig> process = SpawnProcess->Clone();
    if (StartTimeOverride) {
        process->StartTime = StartTime.GetRandom();
    }
    if (SpawnIntervalOverride) {
        process->SpawnInterval = SpawnInterval.GetRandom();
    }
    if (SpawnsCountOverride) {
        process->SpawnsCount = SpawnsCount.GetRandom();
    }
    if (GroupsCountPerSpawnOverride) {
        process->GroupsCountPerSpawn = GroupsCountPerSpawn.GetRandom();
    }
    if (CountInGroupOverride) {
        // The group is an object of its own, so it is copied as well before its count changes.
        // Otherwise the new count could reach other processes that use the same group.
        process->EnemiesGroup = process->EnemiesGroup->Clone();
        process->EnemiesGroup->Count = CountInGroup.GetRandom();
    }
    return process;
}

void DiamondSafesBonus::ApplyTo(ActiveArenaFeatures& features) {
    // Percent becomes a fraction here: 40 is stored as 0.4. All four values are assigned, so an
    // empty unit reference also overwrites one set earlier.
    features.DiamondSafesRate = DiamondSafesRate / 100.0f;
    features.LooterDiamondSafesRate = LooterSafesRate / 100.0f;
    features.DropUnitDiamond = DropUnitDiamond;
    features.LooterUnitDiamond = LooterUnitDiamond;
}

}
