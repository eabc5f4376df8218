/*
 * Describes the override types to reflection, merges an enemy's overrides with the enemy's own
 * data, and answers look-ups by unit. An enemy entry passes from its config through the
 * EnemyOverridesData constructor into a dictionary, while a utility unit's entry is stored as it
 * is. Both dictionaries are built on the first Find of their kind and kept, so one
 * UnitOverridesLookup must always be given the same lists.
 */
#include "battle/runtime/arena/UnitOverrides.h"

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitView.h"
#include "battle/units/UtilsUnitConfig.h"
#include "battle/units/effects/IUnitDrop.h"
#include "battle/units/unit/EnemyStats.h"
#include "engine/behaviour_tree/BehaviourTree.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitBehaviourOverrides) {
    FIELD(BehaviourTreeOverride);
    FIELD(BehaviourTree).Optional();
    FIELD(ComponentsOverride);
    FIELD(Components);
    FIELD(InitActionOverride);
    FIELD(InitAction).Optional();
}

// The second name is the base struct, whose fields are described above and are not repeated here.
DESCRIBE(EnemyBehaviourOverrides, UnitBehaviourOverrides) {
    FIELD(TouchHeroActionOverride);
    FIELD(TouchHeroAction).Optional();
    FIELD(TouchHeroSelfActionOverride);
    FIELD(TouchHeroSelfAction).Optional();
    FIELD(TouchHeroCooldownOverride);
    FIELD(TouchHeroCooldown);
    FIELD(OnDeathActionOverride);
    FIELD(OnDeathAction).Optional();
}

DESCRIBE(EnemyOverridesConfig, EnemyBehaviourOverrides) {
    FIELD(Enemy);
    FIELD(Stats).Optional();
    FIELD(View).Optional();
    FIELD(DropOverride);
    FIELD(DropAdditional);
    FIELD(Drop).Optional();
}

DESCRIBE(UtilOverridesConfig, UnitBehaviourOverrides) {
    FIELD(Unit);
    FIELD(HealthOverride);
    FIELD(Health);
    FIELD(EnemyTouchSelfConditionOverride);
    FIELD(EnemyTouchSelfCondition).Optional();
    FIELD(EnemyTouchActionOverride);
    FIELD(EnemyTouchAction).Optional();
    FIELD(HeroTouchActionOverride);
    FIELD(HeroTouchAction).Optional();
}

// The merging constructor uses Enemy without a test of its own, so it relies on this check having
// passed.
void EnemyOverridesConfig::CheckContent() const {
    if (!Enemy.Get()) {
        Throw("An override must name an Enemy");
    }
}

EnemyOverridesData::EnemyOverridesData(const EnemyOverridesConfig& config)
    : EnemyBehaviourOverrides(config), Enemy(config.Enemy.Get()), View(config.View) {
    const auto [stats, ownDrop] = Enemy->GetDataForEnemyOverrides(config.Stats.Get());
    Stats = stats;
    // DropAdditional has no effect unless DropOverride is on, because Drop then stays none.
    if (!config.DropOverride) {
        return;
    }
    Drop = config.Drop;
    if (config.DropAdditional) {
        const Ref<ListOfDrops> both = New<ListOfDrops>();
        both->Drops = {ownDrop, config.Drop};
        // Either drop may be none, and the list must not hold empty entries. An enemy without a
        // drop of its own gets a list of one.
        std::erase(both->Drops, nullptr);
        Drop = both;
    }
}

Ref<EnemyOverridesData> UnitOverridesLookup::Find(const std::vector<Ref<EnemyOverridesConfig>>& entries,
                                                  const EnemyConfig& enemy) {
    // This tests whether the dictionary was built, not whether it has entries, so an empty list is
    // not read again.
    if (!_overridesDictionary) {
        Dictionary<EnemyOverridesData> dictionary;
        for (const Ref<EnemyOverridesConfig>& entry : entries) {
            dictionary[entry->Enemy.Get()] = New<EnemyOverridesData>(*entry);
        }
        _overridesDictionary = std::move(dictionary);
    }
    const Ref<EnemyOverridesData>* found = _overridesDictionary->Find(&enemy);
    return found ? *found : nullptr;
}

Ref<UtilOverridesConfig> UnitOverridesLookup::Find(const std::vector<Ref<UtilOverridesConfig>>& entries,
                                                   const UtilsUnitConfig& unit) {
    if (!_utilsOverridesDictionary) {
        // Built in a local first: if a duplicate throws, the member stays unset and the next call
        // starts afresh instead of using half a dictionary.
        Dictionary<UtilOverridesConfig> dictionary;
        for (const Ref<UtilOverridesConfig>& entry : entries) {
            const Ref<UnitConfig> key = entry->Unit.Get();
            if (dictionary.Contains(key)) {
                Throw("Duplicate key: two overrides name the unit " + entry->Unit.Path);
            }
            dictionary[key] = entry;
        }
        _utilsOverridesDictionary = std::move(dictionary);
    }
    const Ref<UtilOverridesConfig>* found = _utilsOverridesDictionary->Find(&unit);
    return found ? *found : nullptr;
}

}
