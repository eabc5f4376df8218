/*
 * Keeps a small population of flyers around the hero. Init builds one SpawnContext that all spawns
 * share; Tick compares the living flyers with a limit lowered by recent kills, runs the timer and
 * calls SpawnOne. SpawnOne refreshes the health in the shared context, creates the unit, and gives
 * it its brain, its HUD and its event handlers. Deaths flow back through OnFlyerDeath, which frees
 * a place in Alive and records the kill that GetSpawnLimit later reads. Init has to run first:
 * without a SpawnContext, Tick and RefreshHealth return at once.
 */
#include "modes/virus_lab/objects/enemies/VirusLabFlyingSpawn.h"

#include "battle/runtime/arena/UnitOverrides.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnContext.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/EnemyStats.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/unit/Unit.h"
#include "core/random/SystemRandom.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/objects/enemies/VirusLabFlyingEnemyBrain.h"
#include "modes/virus_lab/objects/enemies/VirusLabRandomPoint.h"
#include "modes/virus_lab/objects/loot/VirusLabDrop.h"
#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/ui/hud/VirusLabEnemyHud.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabFlyingSettings) {
    FIELD(FlyRadius);
    FIELD(FlySpeed);
    FIELD(EscapeSpeed);
    FIELD(EscapeTime);
    FIELD(ReachDistance);
}

DESCRIBE(VirusLabFlyingSpawn, Component) {
    FIELD(Enemy);
    FIELD(Health);
    FIELD(HealthScaleFromAttack);
    FIELD(ViewScale);
    FIELD(SortingOrder);
    FIELD(AvailableCondition).Optional();
    FIELD(SpawnRadius);
    FIELD(SpawnIntervalSeconds);
    FIELD(MaxAlive);
    FIELD(MaxPerWindow);
    FIELD(WindowHours);
    FIELD(Flying);
    FIELD(Loot);
    FIELD(Coins);
}

VirusLabFlyingSpawn::VirusLabFlyingSpawn() : _random(New<SystemRandom>()) {}

void VirusLabFlyingSpawn::Init() {
    Alive.clear();
    Blocked = false;
    // The timer starts full, so the first flyer comes one whole interval after Init.
    TimeLeft = SpawnIntervalSeconds;
    if (!Enemy || !Enemy.Get()) {
        Log::Error("VirusLabFlyingSpawn '" + GetSceneObject().Name() + "' has no enemy assigned");
        return;
    }
    BuildSpawnContext();
}

// Prepares the overrides shared by every flyer. The enemy's own components, behaviour tree and
// actions are switched to overrides that are left at their defaults, so that the brain added in
// SpawnOne does the steering; only the drop gets a value of its own.
void VirusLabFlyingSpawn::BuildSpawnContext() {
    const Ref<EnemyConfig> enemy = Enemy.Get();
    EnemyOverridesConfig overrides;
    overrides.Enemy = Enemy;
    overrides.ComponentsOverride = true;
    overrides.BehaviourTreeOverride = true;
    overrides.InitActionOverride = true;
    overrides.TouchHeroActionOverride = true;
    overrides.TouchHeroSelfActionOverride = true;
    overrides.OnDeathActionOverride = true;
    overrides.DropOverride = true;
    overrides.Drop = New<VirusLabDrop>(Loot, Coins);

    const Ref<EnemyOverridesData> data = New<EnemyOverridesData>(overrides);
    // The stats are copied first because the lines below change them, and writing to the original
    // would alter the enemy config itself.
    const Ref<EnemyStats> stats = enemy->Stats ? enemy->Stats->Copy() : New<EnemyStats>();
    stats->HealthAsHits = false;
    stats->Health = GetHealth();
    stats->Damage = 0.0f;
    stats->Speed = Flying.FlySpeed;
    // A scale of zero or less means the enemy config's own scale.
    stats->ViewScale = ViewScale > 0.0f ? ViewScale : enemy->GetViewScale();
    stats->DamageBonuses.clear();
    stats->DefenceBonuses.clear();
    data->Stats = stats;

    SpawnContext = New<game::SpawnContext>();
    SpawnContext->EnemyOverrides = data;
}

// Scales with the hero's attack but keeps Health as the floor. With the defaults, an attack of 10
// gives 10 * 15 = 150, while an attack of 1 gives 15 and the floor of 30 wins. Without a hero the
// attack counts as zero.
float VirusLabFlyingSpawn::GetHealth() const {
    const Ref<Battle>& battle = Battle::Active;
    const float attack = battle && battle->Hero && battle->Hero->Stats ? battle->Hero->Stats->Attack : 0.0f;
    return std::max(Health, attack * HealthScaleFromAttack);
}

// Writes the current health into the shared context for coming spawns and raises or lowers the
// maximum of the living flyers to match, so that old and new flyers stay equal when the hero's
// attack changes.
void VirusLabFlyingSpawn::RefreshHealth() {
    if (!SpawnContext) {
        return;
    }
    SpawnContext->EnemyOverrides->Stats->Health = GetHealth();
    const float maxHealth = Enemy.Get()->GetHealth(SpawnContext);
    for (const Handle<Unit>& unit : Alive) {
        if (unit && unit->Health) {
            unit->Health->SetMaxHealth(maxHealth);
        }
    }
}

bool VirusLabFlyingSpawn::IsAvailable() const {
    return !AvailableCondition || AvailableCondition->IsMet();
}

// How many flyers may live at this moment, given the kills in the rolling window. With the
// defaults, 4 hours are 14400 seconds, and 2 kills in them leave min(5, 5 - 2) = 3. The inner
// maximum keeps the result from going negative when there are more kills than MaxPerWindow.
std::int32_t VirusLabFlyingSpawn::GetSpawnLimit() const {
    const std::int32_t window = engine::Math::RoundToInt(static_cast<double>(WindowHours) * 3600.0);
    const std::int32_t kills = VirusLabBattle::VirusLab().GetFlyingKillsInWindow(window);
    return std::min(MaxAlive, std::max(0, MaxPerWindow - kills));
}

void VirusLabFlyingSpawn::Tick(float deltaTime) {
    if (!SpawnContext) {
        return;
    }
    if (!IsAvailable() || static_cast<std::int32_t>(Alive.size()) >= GetSpawnLimit()) {
        // Remembers the pause, so the timer can restart once spawning is allowed again.
        Blocked = true;
        return;
    }
    // A full interval is waited after a pause. Without this, the time left from before the pause
    // would carry over and a flyer could appear almost at once.
    if (Blocked) {
        Blocked = false;
        TimeLeft = SpawnIntervalSeconds;
    }
    TimeLeft -= deltaTime;
    if (TimeLeft <= 0.0f) {
        // Reset before the attempt, so a spawn that fails also waits a whole interval instead of
        // being retried every tick.
        TimeLeft = SpawnIntervalSeconds;
        SpawnOne();
    }
}

void VirusLabFlyingSpawn::SpawnOne() {
    const Ref<Battle>& battle = Battle::Active;
    if (!battle || !battle->Hero || !battle->Hero->Transform) {
        return;
    }
    // There is no fallback position here: when no point of the ring lies inside the arena, the
    // spawn is skipped, as a substitute near the hero would be in plain sight.
    const auto position = VirusLabRandomPoint::TryAround(battle->Hero->Transform->Position, SpawnRadius, *_random);
    if (!position) {
        return;
    }
    // Has to come before CreateUnit, which is handed the context that this call updates.
    RefreshHealth();
    const Ref<Unit> unit = battle->CreateUnit(*Enemy.Get(), *position, SpawnContext);
    if (!unit) {
        return;
    }
    PrepareFlyer(*unit);
    unit->Add(New<VirusLabFlyingEnemyBrain>(*unit, Flying));
    Alive.push_back(unit.Get());
    const Handle<VirusLabEnemyHud>& hudTemplate = VirusLabBattle::Config()->EnemyHudTemplate;
    if (hudTemplate && unit->Transform) {
        if (const Handle<VirusLabEnemyHud> hud = unit->Transform->Instantiate(hudTemplate)) {
            hud->Init(unit.Get(), Loot, Coins, nullptr);
            // The HUD was instantiated under the unit's transform and is torn down with the unit.
            // The handle is tested because the HUD may be gone by then.
            unit->OnDestroy.Add([hud] {
                if (hud) {
                    hud->Dispose();
                    engine::Destroy(hud->GetSceneObject());
                }
            });
        }
    }
    // Both sides are held by handles, so a death that comes after this component is gone does
    // nothing.
    unit->Health->OnDeath.Add([self = Handle<VirusLabFlyingSpawn>(this), flyer = Handle<Unit>(unit.Get())] {
        if (self && flyer) {
            self->OnFlyerDeath(*flyer);
        }
    });
    // Covers flyers that are removed without dying: they leave the list but do not count as kills.
    // After a death the entry is already gone and the erase finds nothing.
    unit->OnDestroy.Add([self = Handle<VirusLabFlyingSpawn>(this), flyer = Handle<Unit>(unit.Get())] {
        if (self) {
            std::erase(self->Alive, flyer);
        }
    });
}

// Lets the flyer pass through walls and draws it at the configured sorting order. Missing parts
// are tolerated: without a collider or battle config the wall step is skipped, and without a view
// the sorting step is.
void VirusLabFlyingSpawn::PrepareFlyer(Unit& unit) {
    unit.SetIsFlying(true);
    if (unit.Transform->Body && unit.Transform->Body->Collider && Battle::Config) {
        const Handle<CircleCollider> collider = unit.Transform->Body->Collider;
        const LayerMask walls = LayerMask::Only(Battle::Config->Layers.Environment);
        collider->SetExcludeLayers(collider->ExcludeLayers() | walls);
        // Takes the wall layer out of the exclusions again, so a collider that lives on after this
        // unit is stopped by walls as before.
        unit.OnDestroy.Add([collider, walls] {
            if (collider) {
                collider->SetExcludeLayers(LayerMask(collider->ExcludeLayers().Bits & ~walls.Bits));
            }
        });
    }
    const Handle<UnitView>& view = unit.Transform->View;
    if (!view) {
        return;
    }
    Handle<SortingGroup> group = view->GetComponent<SortingGroup>();
    if (!group) {
        group = view->GetSceneObject().AddComponent<SortingGroup>();
        // A sorting group is ordered by its own layer, not by that of its sprites. A new group
        // therefore takes over the sprite's layer, or the flyer could jump to another layer.
        if (const Handle<SpriteRenderer> sprite = view->GetComponentInChildren<SpriteRenderer>(Inactive::Include)) {
            group->SortingLayer = sprite->SortingLayer;
        }
    }
    group->SortingOrder = SortingOrder;
}

// The kill takes away one place from the limit just as the death frees one. With 5 alive and no
// kills the limit is 5; afterwards 4 are alive and the limit is 4, so no replacement comes until a
// kill leaves the window.
void VirusLabFlyingSpawn::OnFlyerDeath(Unit& unit) {
    std::erase(Alive, Handle<Unit>(&unit));
    VirusLabBattle::VirusLab().AddFlyingKill();
}

}
