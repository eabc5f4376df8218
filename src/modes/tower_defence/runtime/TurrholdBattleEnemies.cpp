/*
 * Fits new enemies to the tower-defence fight and finds the nearest lane set or living base. A
 * created enemy first gets the actions of the event and of the current stage, then loses the
 * movement parts it does not need here, and at last gets a mover along a jittered lane of the
 * nearest set. Two static switches additionally strip decor from new units or give their sprites
 * one shared material, which is kept in a static once found.
 */
#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/EnemiesSpawnConfig.h"
#include "battle/runtime/arena/UnitOverrides.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hud/UnitHealthUI.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/Collider2DExtensions.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/tower_defence/bases/TurrholdBase.h"
#include "modes/tower_defence/physics/TurrholdPhysics.h"
#include "modes/tower_defence/runtime/MoveAlongPath.h"
#include "modes/tower_defence/runtime/SplineWayPoints.h"
#include "modes/tower_defence/runtime/TurrholdBattle.h"
#include "modes/tower_defence/runtime/TurrholdStage.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/state/TurrholdConfig.h"

#include <limits>

namespace game {

namespace {

// If the old material were kept, ForceEnemyShaderOnSprites would skip its search and go on using
// it.
ON_RESET {
    TurrholdBattle::BatchedSpriteMaterial = {};
}

void ApplyActions(const std::vector<Ref<IUnitAction>>& actions, Unit& enemy, const UnitActionContext& context) {
    for (const Ref<IUnitAction>& action : actions) {
        if (action) {
            // Each action gets its own copy of the context, so what one of them changes in it does
            // not reach the next.
            action->Apply(enemy, UnitActionContext(context));
        }
    }
}

/// The solid colliders of the enemy's body.
std::vector<Handle<Collider>> SolidColliders(const Unit& enemy) {
    std::vector<Handle<Collider>> solid;
    if (!enemy.Transform || !enemy.Transform->Body) {
        return solid;
    }
    for (const Handle<Collider>& collider : enemy.Transform->Body->GetComponents<Collider>()) {
        if (!collider->IsTrigger()) {
            solid.push_back(collider);
        }
    }
    return solid;
}

}

// --- Enemies ------------------------------------------------------------------------------------------------------

void TurrholdBattle::OnUnitCreatedInBattle(Unit& unit) {
    if (unit.IsEnemy) {
        // Comes before the stripping: it scales the speed of the unit's own mover, which is then
        // passed to the lane mover that replaces it.
        ApplyEnemyModifiers(unit);
        StripEnemyMovement(unit);
    }
    if (DisableEffectsForBatching) {
        DisableUnitDecor(unit);
    }
    if (ForceEnemyShader) {
        ForceEnemyShaderOnSprites(unit);
    }
}

void TurrholdBattle::ApplyEnemyModifiers(Unit& enemy) {
    UnitActionContext context;
    context.Owner = &enemy;
    // The event's actions run before the stage's, so those of the stage meet an enemy that is
    // already changed.
    ApplyActions(Config->OnEnemyCreated, enemy, context);
    if (const Ref<TurrholdStage> stage = Component->GetCurrentStageConfig()) {
        ApplyActions(stage->OnEnemyCreated, enemy, context);
    }
    if (Config->EnemySpeedScale != 1.0f && enemy.Move) {
        // Multiplies the speed that the actions have left: a speed of 2 at a scale of 0.5 becomes
        // 1.
        enemy.Move->SetSpeed(enemy.Move->Speed() * Config->EnemySpeedScale);
    }
}

void TurrholdBattle::StripEnemyMovement(Unit& enemy) {
    // Only a behaviour tree that comes from a spawn override stays on the enemy.
    if (!HasBehaviourTreeOverride(enemy)) {
        enemy.Transform->RemoveBehaviourTree();
    }
    for (const Ref<IUnitComponentCreator>& blacklisted : Config->EnemyComponentBlacklist) {
        // An empty entry, or one that yields no component type, removes nothing.
        if (const TypeInfo* type = blacklisted ? blacklisted->GetComponentType() : nullptr) {
            enemy.RemoveUpdatableByType(*type);
        }
    }
    for (const Handle<Collider>& collider : SolidColliders(enemy)) {
        Collider2DExtensions::Scale(collider, Config->GlobalEnemyColliderScale);
        const Vector2 size = Collider2DExtensions::GetSize(collider);
        // A collider scaled down to nothing on either axis becomes a trigger, so it no longer
        // blocks anything.
        if (size.X <= 0.0f || size.Y <= 0.0f) {
            collider->SetIsTrigger(true);
        }
    }
    // StripEnemy is static; THPhysics is tested only as the sign that this fight uses the crowd
    // physics.
    if (THPhysics) {
        TurrholdPhysics::StripEnemy(enemy);
    }
    if (Splines.empty()) {
        // Without a lane set the enemy keeps its own mover and walks as it would anywhere.
        return;
    }
    // The start index is found on the middle lane but used on whichever lane is drawn. That works
    // because the lanes of a set are parallel copies whose way points match by index.
    const auto [set, start] = FindClosestSpline(enemy.Transform->Position);
    const std::vector<SplineWayPoints::Lane>& lanes = Splines[static_cast<size_t>(set)]->Lanes();
    // The draw is used as an index: with one lane per side there are three lanes, so it must lie
    // between 0 and 2.
    const int lane = engine::Random::Range(0, static_cast<int>(lanes.size()));
    std::vector<Vector2> path = Splines[static_cast<size_t>(set)]->GetJitteredLane(lanes[static_cast<size_t>(lane)]);
    // The arguments are evaluated before the assignment, so the old mover still exists while the
    // new one is built from it.
    enemy.Move = New<MoveAlongPath>(this, &enemy, std::move(path), start, enemy.Move.Get());
}

bool TurrholdBattle::HasBehaviourTreeOverride(Unit& unit) const {
    const auto* enemy = Cast<EnemyConfig>(unit.Config.Get());
    // Any missing link on the way to the spawn settings counts as no override, and the caller then
    // removes the tree.
    if (!enemy || !Battle::Active || !Battle::Active->Arena || !Battle::Active->Arena->Spawn) {
        return false;
    }
    const Ref<EnemiesSpawnConfig>& settings = Battle::Active->Arena->Spawn->EnemiesSpawnConfig;
    if (!settings) {
        return false;
    }
    const Ref<EnemyOverridesData> overrides = settings->GetOverrides(*enemy);
    return overrides && overrides->BehaviourTreeOverride;
}

void TurrholdBattle::DisableUnitDecor(Unit& unit) {
    if (!unit.Transform || !unit.Transform->View) {
        return;
    }
    const UnitView& view = *unit.Transform->View;
    // Inactive children are included, so an effect under a switched-off parent does not appear
    // once that parent is switched on.
    for (const Handle<ParticleSystem>& particles : view.GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        particles->GetSceneObject().SetActive(false);
    }
    for (const Handle<UnitHealthUI>& bar : view.GetComponentsInChildren<UnitHealthUI>(Inactive::Include)) {
        bar->GetSceneObject().SetActive(false);
    }
}

void TurrholdBattle::ForceEnemyShaderOnSprites(Unit& unit) {
    if (!unit.Transform || !unit.Transform->View) {
        return;
    }
    const std::vector<Handle<SpriteRenderer>> sprites =
        unit.Transform->View->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    if (sprites.empty()) {
        return;
    }
    // Stops at the first sprite with the enemy shader. The static then serves later units too, so
    // one unit's material becomes the common one and the search is not repeated.
    for (size_t i = 0; i < sprites.size() && !BatchedSpriteMaterial; ++i) {
        const Ref<Material>& material = sprites[i]->SharedMaterial;
        if (material && material->Shader() == EnemyShaderName) {
            BatchedSpriteMaterial = material;
        }
    }
    // Until such a sprite has turned up, units keep their own materials.
    if (!BatchedSpriteMaterial) {
        return;
    }
    // Covers all sprites of the view, inactive ones and those with another shader included.
    for (const Handle<SpriteRenderer>& sprite : sprites) {
        sprite->SharedMaterial = BatchedSpriteMaterial;
    }
}

// --- Lanes and bases ----------------------------------------------------------------------------------------------

std::pair<int, int> TurrholdBattle::FindClosestSpline(Vector2 position) const {
    std::pair<int, int> best{0, 0};
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t set = 0; set < Splines.size(); ++set) {
        // A set that is gone is skipped but keeps its place in the count, since the result is an
        // index into Splines.
        if (!Splines[set]) {
            continue;
        }
        const std::vector<SplineWayPoints::Lane>& lanes = Splines[set]->Lanes();
        // The unshifted path lies in the middle of the list: of three lanes it is the one at index
        // 1.
        const SplineWayPoints::Lane& middle = lanes[lanes.size() / 2];
        for (size_t point = 0; point < middle.size(); ++point) {
            // Squared lengths order the same way as lengths, so no root is needed. On a tie the
            // earlier point stays, as the comparison is strict.
            const float distance = (middle[point] - position).SqrMagnitude();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {static_cast<int>(set), static_cast<int>(point)};
            }
        }
    }
    return best;
}

Handle<TurrholdBase> TurrholdBattle::GetClosestAliveBase(Vector2 position) const {
    Handle<TurrholdBase> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Handle<TurrholdBase>& base : Bases) {
        // Bases that are gone or have fallen do not count; when none is left, the returned handle
        // is empty.
        if (!base || !base->IsAlive()) {
            continue;
        }
        const float distance = (base->Position() - position).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = base;
        }
    }
    return best;
}

}
