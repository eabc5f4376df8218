/*
 * Actions that write a position, direction or distance to the blackboard, all within their execute
 * call. PointTask asks the derived class for a point through FindPoint, stores it and turns an
 * empty result into failure. The ring tasks go one level deeper: they supply only Origin, and
 * their shared base draws random points around it. The direction and distance tasks bypass this
 * and copy values that the unit already holds.
 */
#include "battle/behaviours/tasks/PositionTasks.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/spawning/CirclePointArea.h"
#include "battle/units/UnitTransform.h"
#include "core/math/MinMax.h"
#include "core/random/SystemRandom.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(Tasks::Actions::PointTask, ActionTask) {
    FIELD(OutPoint);
}

DESCRIBE(Tasks::Actions::GetCurrentPosition, Tasks::Actions::PointTask) {}

DESCRIBE(Tasks::Actions::GetHeroPosition, Tasks::Actions::PointTask) {}

DESCRIBE(Tasks::Actions::GetTargetPosition, Tasks::Actions::PointTask) {}

DESCRIBE(Tasks::Actions::AbstractGetRandomPointAroundPoint, Tasks::Actions::PointTask) {
    FIELD(MinRadius);
    FIELD(MaxRadius);
    FIELD(SkipPointNotInsideArea);
}

DESCRIBE(Tasks::Actions::GetRandomPointAroundHero, Tasks::Actions::AbstractGetRandomPointAroundPoint) {}

DESCRIBE(Tasks::Actions::GetRandomPointAroundPoint, Tasks::Actions::AbstractGetRandomPointAroundPoint) {
    FIELD(InPoint);
}

DESCRIBE(Tasks::Actions::GetRandomPointAroundTarget, Tasks::Actions::AbstractGetRandomPointAroundPoint) {}

DESCRIBE(Tasks::Actions::GetDirectionToHero, ActionTask) {
    FIELD(SaveTo);
}

DESCRIBE(Tasks::Actions::GetDistanceToHero, ActionTask) {
    FIELD(SaveTo);
}

namespace Tasks::Actions {
namespace {

// Bounds the search, which could otherwise go on forever when no point beyond the origin lies
// inside the arena.
constexpr int RandomPointTries = 50;

std::optional<Vector2> TargetPosition(const Unit& unit) {
    // The target is tested for being set and still valid before its position is read. Otherwise
    // the result is empty, and both target tasks fail.
    return unit.Target && unit.Target->Valid() ? std::optional(unit.Target->Position()) : std::nullopt;
}

}

void PointTask::OnExecute() {
    const std::optional<Vector2> point = FindPoint();
    if (point) {
        // Skipped without a point, so OutPoint then keeps its former value.
        Set(OutPoint, *point);
    }
    EndAction(point.has_value());
}

std::string GetCurrentPosition::NodeText() const {
    return Format("Get unit current position to {0}", OutPoint.ToString());
}

std::optional<Vector2> GetCurrentPosition::FindPoint() const {
    return Unit().Transform->Position;
}

std::string GetHeroPosition::NodeText() const {
    return Format("Get hero current position to {0}", OutPoint.ToString());
}

std::optional<Vector2> GetHeroPosition::FindPoint() const {
    return Battle::Active->Hero->Transform->Position;
}

std::string GetTargetPosition::NodeText() const {
    return Format("Get target current position to {0}", OutPoint.ToString());
}

std::optional<Vector2> GetTargetPosition::FindPoint() const {
    return TargetPosition(Unit());
}

// Draws offsets from the ring until one passes both tests, and gives up after RandomPointTries. An
// empty origin fails before anything is drawn.
std::optional<Vector2> AbstractGetRandomPointAroundPoint::FindPoint() const {
    const std::optional<Vector2> origin = Origin();
    if (!origin) {
        return {};
    }
    // Points from the origin to the unit, to tell the near side of the ring from the far one.
    const Vector2 unitSide = Unit().Transform->Position - *origin;
    const MinMax ring(Get(MinRadius), Get(MaxRadius));
    SystemRandom random;
    for (int attempt = 0; attempt < RandomPointTries; ++attempt) {
        const Vector2 offset = CirclePointArea::GetRandomPoint(ring, random);
        const Vector2 point = *origin + offset;
        // A positive product means the offset leans towards the unit. With the unit at (0, 0) and
        // the origin at (10, 0), unitSide is (-10, 0): offset (-3, 1) gives 30 and is dropped,
        // while (3, 1) gives -30 and leads to the point (13, 1). A unit standing exactly on the
        // origin gives 0 for any offset, so no side is excluded. A dropped offset still uses up a
        // try.
        if (Vector2::Dot(unitSide, offset) > 0.0f) {
            continue;
        }
        // Without SkipPointNotInsideArea the first point on the far side is taken, even outside
        // the arena.
        if (!Get(SkipPointNotInsideArea) || Battle::Active->Arena->IsPointInsideArea(point.X, point.Y, 0.0f, false)) {
            return point;
        }
    }
    return {};
}

std::string GetRandomPointAroundHero::NodeText() const {
    return Format("Get random point around hero to {0}", OutPoint.ToString());
}

std::optional<Vector2> GetRandomPointAroundHero::Origin() const {
    return Battle::Active->Hero->Transform->Position;
}

std::string GetRandomPointAroundPoint::NodeText() const {
    return Format("Get random point around point {0} to {1}", InPoint.ToString(), OutPoint.ToString());
}

std::string GetRandomPointAroundTarget::NodeText() const {
    return Format("Get random point around target to {0}", OutPoint.ToString());
}

std::optional<Vector2> GetRandomPointAroundTarget::Origin() const {
    return TargetPosition(Unit());
}

std::string GetDirectionToHero::NodeText() const {
    return Format("Get direction to hero, save to {0}", SaveTo.ToString());
}

void GetDirectionToHero::OnExecute() {
    // Copied from the unit and not calculated here, so it is as recent as the unit's own value.
    Set(SaveTo, Unit().DirectionToHero);
    EndAction(true);
}

std::string GetDistanceToHero::NodeText() const {
    return Format("Get distance to hero, save to {0}", SaveTo.ToString());
}

void GetDistanceToHero::OnExecute() {
    Set(SaveTo, Unit().DistanceToHero);
    EndAction(true);
}

}

}
