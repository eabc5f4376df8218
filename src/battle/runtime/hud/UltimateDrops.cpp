/*
 * Decides which enemies carry an ultimate and builds the pickups for it. Each creator makes an
 * instance with its own state, and that instance's Get returns either nothing or a
 * DropRandomUltimate rule. One kind of instance counts calls against enemy indices drawn
 * beforehand, the other compares battle time with the next due time. The ultimate itself is drawn
 * later, when the rule's GetDrop runs.
 */
#include "battle/runtime/hud/UltimateDrops.h"

#include "battle/behaviours/vocabulary/UnitActionList.h"
#include "battle/behaviours/vocabulary/hero/UltimateActions.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/units/effects/DropItemConfig.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/random/ProbabilityByRange.h"
#include "engine/reflect/Describe.h"

#include <algorithm>
#include <numeric>

namespace game {

DESCRIBE(DropRandomUltimate, IUnitDrop) {}

DESCRIBE(UltimateDropByEmemyIndex::CountWithWeight) {
    FIELD(Count);
    FIELD(Weight);
}

DESCRIBE(UltimateDropByEmemyIndex, IUltimateDropCreator) {
    FIELD(_dropUltimatesCount);
}

DESCRIBE(UltimateDropByTime, IUltimateDropCreator) {
    FIELD(_startTimeOffset);
    FIELD(_interval);
}

std::vector<Ref<DropItemConfig>> DropRandomUltimate::GetDrop() {
    const Battle& battle = *Battle::Active;
    // The arena's features may turn the single drop into several or none. Each is drawn
    // separately, and a draw without a bonus is left out, so the list can be shorter than count.
    const int count = battle.Arena->Config->Features->ApplyDropCountMultiplier(1, *Battle::Config->Drop.UltimateBonus);
    std::vector<Ref<DropItemConfig>> items;
    for (int i = 0; i < count; ++i) {
        if (const Ref<UltimateBonus> bonus = battle.Hero->Ultimate->GetRandomDropBonus()) {
            items.push_back(CreateUltimatePickup(*bonus, false));
        }
    }
    return items;
}

Ref<DropItemConfig> CreateUltimatePickup(UltimateBonus& bonus, bool collectable) {
    Ref<UnitActions::List> actions;
    // The call hands back the item's action list through actions, so the item has to exist before
    // the activation can be appended.
    const Ref<DropItemConfig> item = Battle::Config->Drop.InstantiateUltimateBonusObject(bonus, collectable, actions);
    const auto activate = New<HeroActions::ActivateUltimate>();
    activate->Bonus = bonus;
    activate->AsCollected = collectable;
    actions->Actions.push_back(activate);
    return item;
}

UltimateDropByEmemyIndex::Instance::Instance(std::vector<Ref<IUnitDrop>> drops)
    : _ultimatesForDropFromEnemies(std::move(drops)) {
    if (_ultimatesForDropFromEnemies.empty()) {
        return;
    }
    // Picks distinct enemies by shuffling all indices and keeping as many as there are drops. With
    // 5 enemies and 2 drops, a shuffle to 3, 0, 4, 1, 2 is cut to 3, 0 and sorted to 0, 3. Drops
    // beyond the number of enemies are never given out.
    std::vector<int> indices(std::max(Battle::Active->Arena->TotalEnemiesForDropCount, 0));
    std::iota(indices.begin(), indices.end(), 0);
    CollectionExtensions::Shuffle(indices);
    CollectionExtensions::Shuffle(_ultimatesForDropFromEnemies);
    indices.resize(std::min(indices.size(), _ultimatesForDropFromEnemies.size()));
    // Get compares only the front index with its counter, so an unsorted list would block on an
    // index already passed.
    std::sort(indices.begin(), indices.end());
    _ultimateEnemiesDropIndices = std::move(indices);
}

std::vector<Ref<IUnitDrop>> UltimateDropByEmemyIndex::Instance::Get() {
    if (_ultimateEnemiesDropIndices.empty()) {
        return {};
    }
    // Expects one call for each enemy that counts. The counter moves on even when this enemy gets
    // nothing.
    const int enemyIndex = _currentEnemyIndex++;
    if (_ultimateEnemiesDropIndices.front() != enemyIndex) {
        return {};
    }
    const Ref<IUnitDrop> rule = _ultimatesForDropFromEnemies.front();
    _ultimateEnemiesDropIndices.erase(_ultimateEnemiesDropIndices.begin());
    _ultimatesForDropFromEnemies.erase(_ultimatesForDropFromEnemies.begin());
    return {rule};
}

Ref<IGetUltimateDrop> UltimateDropByEmemyIndex::Create() {
    ProbabilityByRange<int> counts;
    for (const auto& [count, weight] : _dropUltimatesCount) {
        counts.Add(count, weight);
    }
    // A drawn count below zero is treated as no drops.
    std::vector<Ref<IUnitDrop>> drops(std::max(counts.Get(), 0));
    std::ranges::generate(drops, [] { return New<DropRandomUltimate>(); });
    return New<Instance>(std::move(drops));
}

void UltimateDropByEmemyIndex::CheckContent() const {
    // An empty list fails as well, since none_of holds for it.
    if (std::ranges::none_of(_dropUltimatesCount, [](const CountWithWeight& entry) { return entry.Weight > 0.0f; })) {
        Throw("DropUltimatesCount needs an entry with a Weight above 0");
    }
}

UltimateDropByTime::Instance::Instance(float startTimeOffset, MinMax interval)
    : _time(interval), _nextDropTime(startTimeOffset + interval.GetRandom()) {}

std::vector<Ref<IUnitDrop>> UltimateDropByTime::Instance::Get() {
    if (Battle::Active->Time <= _nextDropTime) {
        return {};
    }
    // Counts on from the old due time, not from now, so a late call does not shift the schedule.
    // If 15 was due, the call comes at 40 and the interval is 10, the next due time is 25 and the
    // next call drops again.
    _nextDropTime += _time.GetRandom();
    return {New<DropRandomUltimate>()};
}

Ref<IGetUltimateDrop> UltimateDropByTime::Create() {
    return New<Instance>(_startTimeOffset, _interval);
}

}
