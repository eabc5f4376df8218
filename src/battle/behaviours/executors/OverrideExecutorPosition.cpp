/*
 * Runs an executor in a new context whose position comes from a selector. Activate asks the
 * selector, builds the context and yields the child's routine, so it ends when the child does. The
 * selectors start from the position of the run, the hero, a chosen unit, the arena's spawner or a
 * given point. Those that use the hero or the arena reach them unchecked through Battle::Active,
 * so they need a running battle with a hero.
 */
#include "battle/behaviours/executors/OverrideExecutorPosition.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/vocabulary/IUnitSelector.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/spawning/CirclePointArea.h"
#include "battle/runtime/spawning/EnemiesSpawner.h"
#include "battle/units/UnitTransform.h"
#include "core/random/SystemRandom.h"
#include "engine/math/Random.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

// Bounds the search in RandomPointInRadiusAroundHero, which might otherwise never end when the
// whole ring lies outside the arena.
constexpr int MaxRedraws = 50;

Vector2 HeroPosition() {
    return Battle::Active->Hero->Transform->Position;
}

// Gives an offset, not a point of the world: callers add their own centre. A minRadius of 0 turns
// the ring into a full disc.
Vector2 OffsetInRing(float minRadius, float maxRadius) {
    return CirclePointArea::GetRandomPoint({minRadius, maxRadius}, *New<SystemRandom>());
}

}

DESCRIBE(OverrideExecutorPosition, ExecutorBase) {
    FIELD(Position);
    FIELD(Executor);
}

DESCRIBE(OverrideExecutorPosition::RandomInSpawnArea, IPositionSelector) {
    FIELD(AwayFromFriendlyUnits);
    FIELD(VisibleInScreen);
}

DESCRIBE(OverrideExecutorPosition::Unit, IPositionSelector) {
    FIELD(Selector);
}

DESCRIBE(OverrideExecutorPosition::RandomPointOnCircle, IPositionSelector) {
    FIELD(Radius);
}

DESCRIBE(OverrideExecutorPosition::RandomPointInRadius, IPositionSelector) {
    FIELD(Radius);
}

DESCRIBE(OverrideExecutorPosition::RandomPointOnCircleAroundHero, IPositionSelector) {
    FIELD(Radius);
}

DESCRIBE(OverrideExecutorPosition::RandomPointInRadiusAroundHero, IPositionSelector) {
    FIELD(Radius);
    FIELD(MinRadius);
    FIELD(SkipPointNotInsideArea);
}

DESCRIBE(OverrideExecutorPosition::PointNearHero, IPositionSelector) {
    FIELD(Offset);
}

DESCRIBE(OverrideExecutorPosition::Point, IPositionSelector) {
    FIELD(Position);
}

DESCRIBE(OverrideExecutorPosition::ScenePoint, IPositionSelector) {
    FIELD(Transform);
}

Routine OverrideExecutorPosition::Activate(Ref<IExecutorContext> context) {
    // Chosen once per run, so a repeat inside Executor uses the same point each time. To draw a
    // new point for each repeat, this executor has to be inside the repeat.
    const Vector2 position = Position->Get(*context);
    // A new context is built because the given one must not change during the run, and parallel
    // runs may share it.
    co_yield Executor->Activate(
        New<ExecutorContext>(context->Owner(), position, context->Context(), context->WeaponConfig()));
}

Vector2 OverrideExecutorPosition::RandomInSpawnArea::Get(IExecutorContext& context) {
    EnemiesSpawner& spawner = *Battle::Active->Arena->EnemiesSpawner;
    // The spawner does the choosing from this filter and the hero's position; the position of the
    // run is not used.
    const PositionFilter filter = {spawner.SpawnArea, AwayFromFriendlyUnits, VisibleInScreen};
    return spawner.GetSpawnPosition(HeroPosition(), filter, std::nullopt, 0.0f);
}

Vector2 OverrideExecutorPosition::Unit::Get(IExecutorContext& context) {
    const std::vector<Handle<game::Unit>> units = Selector->GetUnits();
    // Only the first entry counts: if its unit is gone, later ones are not tried.
    if (units.empty() || !units.front()) {
        Log::Error("Unit not found");
        return {};
    }
    return units.front()->Transform->Position;
}

Vector2 OverrideExecutorPosition::RandomPointOnCircle::Get(IExecutorContext& context) {
    // The direction has length 1, so Radius is the exact distance: from (2, 0) with Radius 3, the
    // direction (0, 1) gives (2, 3).
    return context.Position() + Random::OnUnitCircle() * Radius;
}

Vector2 OverrideExecutorPosition::RandomPointInRadius::Get(IExecutorContext& context) {
    return context.Position() + OffsetInRing(0.0f, Radius);
}

Vector2 OverrideExecutorPosition::RandomPointOnCircleAroundHero::Get(IExecutorContext& context) {
    return HeroPosition() + Random::OnUnitCircle() * Radius;
}

Vector2 OverrideExecutorPosition::RandomPointInRadiusAroundHero::Get(IExecutorContext& context) {
    Vector2 point = HeroPosition() + OffsetInRing(MinRadius, Radius);
    // Each pass tests the current point and replaces it if it is outside, which makes at most 50
    // tests and 51 draws. The last draw is returned untested, so callers cannot rely on a point
    // inside the arena.
    for (int redraw = 0; SkipPointNotInsideArea && redraw < MaxRedraws; ++redraw) {
        if (Battle::Active->Arena->IsPointInsideArea(point.X, point.Y, 0.0f, false)) {
            break;
        }
        point = HeroPosition() + OffsetInRing(MinRadius, Radius);
    }
    return point;
}

Vector2 OverrideExecutorPosition::PointNearHero::Get(IExecutorContext& context) {
    // The offset is added along the world's axes and does not turn with the hero.
    return HeroPosition() + Offset;
}

Vector2 OverrideExecutorPosition::Point::Get(IExecutorContext& context) {
    return Position;
}

Vector2 OverrideExecutorPosition::ScenePoint::Get(IExecutorContext& context) {
    // Read when the run asks for it, so an object that has moved gives its present place.
    return Transform->Position2D();
}

}
