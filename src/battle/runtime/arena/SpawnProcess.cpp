/*
 * Plays one stream of enemies in a wave and tracks how many of its units are still on the field.
 * The constructor scales the configuration and derives the type, the safe groups and the drop
 * count from the result. Start then arms the timer, without which Update does nothing, and each
 * Update makes at most one spawn. A spawn picks a group, hands it to the arena's spawner and
 * receives marks and units through two handlers. The counts by kind feed ShouldSpawnEarly, which
 * can bring the next spawn forward.
 */
#include "battle/runtime/arena/SpawnProcess.h"

#include "battle/behaviours/vocabulary/SpawnMarkHandler.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/arena/ArenaWaveConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/runtime/spawning/EnemiesSpawner.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "battle/runtime/spawning/SpawnContext.h"
#include "battle/units/unit/Unit.h"
#include "core/pools/PooledMemory.h"
#include "core/random/ProbabilityByRange.h"
#include "engine/math/Math.h"

namespace game {

namespace {

/// Seconds into a wave before an empty field, or the lack of an elite, brings a spawn forward.
constexpr float EmptyFieldGraceTime = 1.0f;
constexpr float EliteGraceTime = 0.3f;
/// Once more than this many have been emitted, an emission keeps this many on the field.
constexpr int EmissionCrowd = 5;
/// The radius over which several safes are scattered.
constexpr float SafesAreaSize = 2.0f;

/// Calls a handler of the process that it keeps alive until the spawn is done. Each spawn copies it, into the memory of
/// a finished spawn's copy.
template <class Argument>
struct SpawnHandlerCall : PooledMemory<SpawnHandlerCall<Argument>> {
    Ref<SpawnProcess> Process;
    void (SpawnProcess::*Handler)(Argument&) = nullptr;

    SpawnHandlerCall(Ref<SpawnProcess> process, void (SpawnProcess::*handler)(Argument&))
        : Process(std::move(process)), Handler(handler) {}

    void operator()(Argument& argument) const { ((*Process).*Handler)(argument); }
};

/// Takes one walker off its process's count when the walker or its mark goes. The event that it follows owns it; each
/// takes the memory of a finished one.
class SpawnUncounter final : public virtual Object, public PooledMemory<SpawnUncounter> {
public:
    Handle<SpawnProcess> Process;
    Handle<UnitConfig> Kind;

    void Uncount() {
        // The unit can outlive its process, which this object does not keep alive, so the handle
        // is tested first.
        if (Process) {
            --Process->ActiveUnitsCountByType[Kind];
        }
    }
};

// Two unset references are not the same unit. Otherwise a stream without an enemy would pass for a
// safe when the battle configuration leaves the drop unit unset.
bool IsSameUnit(const UnitConfigRef& unit, const UnitConfigRef& other) {
    return unit && unit == other;
}

// For 10 spawns, a rate of 0.3 gives 3, while a rate of 1.5 gives 15 and is capped at 10.
int ShareOf(int count, float rate) {
    return std::min(Math::RoundToInt(rate * static_cast<float>(count)), count);
}

/// A copy of the group that spawns the preferred unit or, where that is not set, the usual one.
Ref<EnemiesGroupConfig> WithEnemy(const EnemiesGroupConfig& group, const UnitConfigRef& preferred,
                                  const UnitConfigRef& usual) {
    const Ref<EnemiesGroupConfig> copy = group.Clone();
    copy->Enemy = preferred ? preferred : usual;
    return copy;
}

}

SpawnProcess::SpawnProcess(int id, Ref<SpawnProcessConfig> config, Completion onCompleted, ArenaWave& wave,
                           const std::vector<SpawnProcessScaleData>& amountScales)
    : Id(id), Config(std::move(config)), OnCompleted(std::move(onCompleted)), Wave(wave) {
    // Scales are applied one after another, so they multiply, with counts rounded at each step.
    for (const SpawnProcessScaleData& scale : amountScales) {
        Config = Config->CloneScaled(scale);
    }
    // These steps read the scaled configuration, so they have to follow the loop. A group that
    // scaling shrinks to a single unit makes the process an Emission, for example. InitSafe also
    // settles IsCommonSafe, which Start needs later to share out the safes.
    InferTypeFromConfig();
    InitSafe();
    InitTotalUnitsForDropCount();
}

int SpawnProcess::ActiveUnitsCount() const {
    int total = 0;
    for (const auto& [kind, count] : ActiveUnitsCountByType) {
        total += count;
    }
    return total;
}

void SpawnProcess::Start() {
    SpawnsLeft = Config->SpawnsCount;
    if (IsSafe) {
        ShareOutSafes();
    }
    IsActive = true;
    RemainSpawnTime = Config->StartTime;
}

void SpawnProcess::Update(float deltaTime) {
    if (!IsActive || !Battle::Active) {
        return;
    }
    const auto scope = Prof::Start(ProfMarkersSpawn::SpawnProcessUpdate);
    RemainSpawnTime -= deltaTime;
    if (ShouldSpawn()) {
        DoSpawnStep();
    }
}

bool SpawnProcess::ShouldSpawn() const {
    return RemainSpawnTime <= 0.0f || ShouldSpawnEarly();
}

void SpawnProcess::DoSpawnStep() {
    SpawnEnemies();
    --SpawnsLeft;
    ++SpawnsDone;
    if (SpawnsLeft >= 1) {
        // The timer is set rather than added to, so an overshoot is not carried over and an early
        // spawn restarts the full interval. With a start time of 2, an interval of 5 and 3 spawns,
        // they are due at about 2, 7 and 12 seconds.
        RemainSpawnTime = Config->SpawnInterval;
        return;
    }
    // Completed means that the last spawn was issued, not that its units are dead. Both flags are
    // set before the callback, which therefore sees a finished process.
    IsActive = false;
    IsCompleted = true;
    if (OnCompleted) {
        OnCompleted(*this);
    }
}

const ActiveArenaFeatures& SpawnProcess::Features() const {
    return *Wave->Arena->Config->Features;
}

void SpawnProcess::InferTypeFromConfig() {
    const UnitConfigRef& enemy = Config->EnemiesGroup->Enemy;
    const Ref<UnitConfig> kind = enemy.Get();
    IsNeedKillToComplete = kind && kind->IsNeedKillToComplete();

    const EnemyClass enemyClass = enemy.EnemyClass();
    if (enemyClass == EnemyClass::Elite) {
        Type = SpawnType::Elites;
    } else if (enemyClass == EnemyClass::Boss) {
        Type = SpawnType::Boss;
    } else if (enemyClass == EnemyClass::Neutral || IsSameUnit(enemy, Battle::Config->Drop.DropUnit)) {
        Type = SpawnType::Tree;
    } else {
        // The size covers all groups of one spawn, so two groups of one unit each still count as
        // Groups.
        Type = Config->GroupSize() == 1 ? SpawnType::Emission : SpawnType::Groups;
    }
}

void SpawnProcess::InitSafe() {
    const BattleConfig::DropConfig& drop = Battle::Config->Drop;
    const UnitConfigRef& enemy = Config->EnemiesGroup->Enemy;
    IsCommonSafe = IsSameUnit(enemy, drop.DropUnit);
    IsSafe = IsCommonSafe || IsSameUnit(enemy, drop.LooterUnit);
    if (!IsSafe) {
        return;
    }

    const ActiveArenaFeatures& features = Features();
    // A clone, because the group belongs to the configuration, which may be shared. The extra
    // safes added below exist only in the clones; GroupSize, and the unit totals built on it,
    // still use the configured count.
    CommonSafeEnemiesGroup = Config->EnemiesGroup->Clone();
    EnemiesGroupConfig& common = *CommonSafeEnemiesGroup;
    common.Count *= 1 + features.SafesSpawnCountAddMultiplier;
    if (common.Count >= 2) {
        common.AreaSize = SafesAreaSize;
    }

    // For a stream of common safes, diamond looters are a third choice beside its own diamond
    // variant. For a stream of looters they are the diamond variant itself, so
    // LooterDiamondEnemiesGroup stays unset, and ShareOutSafes leaves its count at 0.
    const Ref<EnemiesGroupConfig> looters = WithEnemy(common, features.LooterUnitDiamond, drop.LooterUnitDiamond);
    if (IsCommonSafe) {
        DiamondEnemiesGroup = WithEnemy(common, features.DropUnitDiamond, drop.DropUnitDiamond);
        LooterDiamondEnemiesGroup = looters;
    } else {
        DiamondEnemiesGroup = looters;
    }
}

void SpawnProcess::InitTotalUnitsForDropCount() {
    const EnemyPowerConfig& power = *Battle::Config->EnemyPower();
    float time = Config->StartTime;
    // Follows the planned times and ignores early spawns. With groups of 3 at 0, 10, 20, 30 and 40
    // seconds and drops ending at 25, three spawns count, which gives 9 units.
    for (int spawn = 0; spawn < Config->SpawnsCount && !power.IsDropEndAtTime(time); ++spawn) {
        TotalUnitsForDropCount += Config->GroupSize();
        time += Config->SpawnInterval;
    }
}

void SpawnProcess::ShareOutSafes() {
    const ActiveArenaFeatures& features = Features();
    DiamondSafesSpawnsLeft = ShareOf(Config->SpawnsCount, features.DiamondSafesRate);
    if (features.DiamondSafesRate > 0.0f) {
        // Any positive rate yields at least one diamond spawn: 3 spawns at a rate of 0.1 would
        // otherwise round to none.
        DiamondSafesSpawnsLeft = std::max(DiamondSafesSpawnsLeft, 1);
    }
    if (IsCommonSafe && features.LooterDiamondSafesRate > 0.0f) {
        // Looters are taken out of the diamond share, not added to it. Of 10 spawns with a diamond
        // rate of 0.4 and a looter rate of 0.5, 4 are diamond, 2 of those become looters, and 6
        // stay common.
        LooterDiamondSafesSpawnsLeft = ShareOf(DiamondSafesSpawnsLeft, features.LooterDiamondSafesRate);
        DiamondSafesSpawnsLeft -= LooterDiamondSafesSpawnsLeft;
    }
    CommonSafesSpawnsLeft = Config->SpawnsCount - DiamondSafesSpawnsLeft - LooterDiamondSafesSpawnsLeft;
}

bool SpawnProcess::ShouldSpawnEarly() const {
    const BattleType battleType = Battle::Active->Type();
    // The first spawn waits for its start time in every case, since nothing can be brought forward
    // until one spawn is done.
    if (battleType == BattleType::BattleInMainMenu || Type == SpawnType::Tree || SpawnsDone < 1) {
        return false;
    }
    // This looks at the whole wave, not just this process, and is the only early trigger for a
    // boss stream.
    if (Wave->ActiveEnemiesCount == 0 && Wave->TimeSinceStart > EmptyFieldGraceTime) {
        return true;
    }
    switch (Type) {
    case SpawnType::Groups:
        return ActiveUnitsCount() == 0;
    case SpawnType::Elites:
        return ActiveUnitsCount() == 0 && Wave->TimeSinceStart > EliteGraceTime;
    case SpawnType::Emission:
        // From the sixth spawn on, falling below five units brings the next one at once. As an
        // update makes one spawn, a larger gap is refilled over several updates.
        return battleType != BattleType::Archer && SpawnsDone > EmissionCrowd && ActiveUnitsCount() < EmissionCrowd;
    default:
        return false;
    }
}

void SpawnProcess::SpawnEnemies() {
    const Arena& arena = *Battle::Active->Arena;
    EnemiesSpawner& spawner = *arena.EnemiesSpawner;
    const PositionFilter filter =
        Config->PositionFilter ? Config->PositionFilter->Get(spawner.SpawnFilter) : spawner.SpawnFilter;
    // Taking a group uses up one of the shares, so this must happen exactly once per spawn.
    const Ref<EnemiesGroupConfig> group = TakeGroup();

    const float power = arena.Config->DynamicPower ? arena.Config->DynamicPower->GetPower(*Wave) : 1.0f;
    const Ref<SpawnContext> context = New<SpawnContext>();
    context->HPScale = Wave->Config->HPScale * power;
    context->DamageScale = Wave->Config->DamageScale * power;

    const Ref<SpawnProcess> self = this;
    const EnemiesSpawner::UnitCallback onUnit = SpawnHandlerCall<Unit>(self, &SpawnProcess::HandleUnitSpawned);
    const EnemiesSpawner::MarkCallback onMark =
        SpawnHandlerCall<SpawnMarkHandler>(self, &SpawnProcess::HandleMarkCreated);
    spawner.SpawnEnemiesGroup(*this, *group, context, Config->GroupsCountPerSpawn, filter, onUnit, onMark);
}

Ref<EnemiesGroupConfig> SpawnProcess::TakeGroup() {
    enum class Safe { Common, Diamond, LooterDiamond };
    ProbabilityByRange<Safe> safes;
    // The weights are the spawns left of each sort, which makes this a draw without replacement:
    // the order is random but the shares are met exactly. With 8 common and 2 diamond spawns left,
    // diamond has 2 chances in 10, and after it is drawn 1 in 9.
    safes.Add(Safe::Common, static_cast<float>(CommonSafesSpawnsLeft));
    safes.Add(Safe::Diamond, static_cast<float>(DiamondSafesSpawnsLeft));
    safes.Add(Safe::LooterDiamond, static_cast<float>(LooterDiamondSafesSpawnsLeft));
    if (safes.Count() == 0) {
        return Config->EnemiesGroup;
    }

    const Safe safe = safes.Get();
    if (safe == Safe::Common) {
        --CommonSafesSpawnsLeft;
        return CommonSafeEnemiesGroup;
    }
    if (safe == Safe::Diamond) {
        --DiamondSafesSpawnsLeft;
        return DiamondEnemiesGroup;
    }
    --LooterDiamondSafesSpawnsLeft;
    return LooterDiamondEnemiesGroup;
}

void SpawnProcess::HandleMarkCreated(SpawnMarkHandler& mark) {
    if (!mark.Completed()) {
        // A unit counts from the moment its mark appears, so that ShouldSpawnEarly does not take a
        // field with pending marks for an empty one.
        ++ActiveUnitsCountByType[mark.UnitConfig];
        UncountOn(mark.OnCancel, mark.UnitConfig);
    }
}

void SpawnProcess::HandleUnitSpawned(Unit& unit) {
    const Battle& battle = *Battle::Active;
    if (IsRegularEnemy()) {
        if (const auto rewards = battle.Arena->GetDropForRegularEnemy(); !rewards.empty()) {
            unit.AddAdditionalRewards(rewards);
        }
    }
    // Unlike the rewards above, these drops go to units of every type, trees and bosses included.
    if (battle.UltimateDrop) {
        if (const auto drops = battle.UltimateDrop->Get(); !drops.empty()) {
            unit.AddAdditionalDrop(drops);
        }
    }
    UncountOn(unit.OnDestroy, unit.Config);
}

void SpawnProcess::UncountOn(Event<>& event, Handle<UnitConfig> kind) {
    const Ref<SpawnUncounter> uncounter = New<SpawnUncounter>();
    uncounter->Process = this;
    // The kind is fixed now, so that the decrease hits the same entry of the map even though the
    // event fires much later.
    uncounter->Kind = kind;
    event.AddOwned(uncounter, &SpawnUncounter::Uncount);
}

}
