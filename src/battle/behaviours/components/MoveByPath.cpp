/*
 * Walks a unit from point to point by setting its direction. Creation changes the unit's speed and
 * multiplier and keeps what is needed to undo that; Init measures the legs from where the unit
 * then stands; Update steers, waits at points and reports progress. Without Loop, reaching the
 * last point stops the unit and undoes the changes.
 */
#include "battle/behaviours/components/MoveByPath.h"

#include "battle/behaviours/components/MovePause.h"
#include "battle/behaviours/components/Navigation.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(MoveByPath) {}

DESCRIBE(MoveByPath::Creator, IUnitComponentCreator) {
    FIELD(Points);
    FIELD(Loop);
    FIELD(StopAtPointTime);
    FIELD(Speed).Optional();
    FIELD(SpeedMultiplayer).Optional();
    FIELD(IsGoalPath);
}

Ref<IUpdatable> MoveByPath::Creator::Create(game::Unit& unit) {
    const auto path = New<MoveByPath>();
    path->Unit = unit;
    path->Loop = Loop;
    path->StopAtPointTime = StopAtPointTime;
    path->IsGoalPath = IsGoalPath;
    path->SpeedMultiplayer = SpeedMultiplayer ? SpeedMultiplayer->Get() : 0.0f;
    path->AddToMultiplier(path->SpeedMultiplayer);
    if (Speed) {
        // Saved before the new speed is set, for Finish to restore; it stays empty when no Speed
        // is configured.
        path->Speed = unit.Move->Speed();
        unit.Move->SetSpeed(Speed->Get());
    }
    for (const Handle<Transform>& point : Points) {
        path->Points.push_back(point->Position2D());
    }
    return path;
}

const TypeInfo* MoveByPath::Creator::GetComponentType() const {
    return &TypeOf<MoveByPath>();
}

// From (0, 0) with points (3, 4) and (3, 10), Distances becomes 5 and 6, and TotalDistance 11.
void MoveByPath::Init() {
    Vector2 from = Unit->Transform->Position;
    for (const Vector2 point : Points) {
        Distances.push_back(Vector2::Distance(from, point));
        TotalDistance += Distances.back();
        from = point;
    }
}

void MoveByPath::Update(float time) {
    if (StopRemainTime > 0.0f) {
        StopRemainTime -= time;
        // The update that ends the wait only gives the multiplier back; steering resumes with the
        // next one.
        if (StopRemainTime <= 0.0f) {
            AddToMultiplier(MovePauseMultiplier);
        }
        return;
    }
    if (!Points.empty() && IsWaypointReached(*Unit, Points[PointIndex], time)) {
        TakeNextPoint();
    }
    // Checked again because TakeNextPoint may have finished the walk and cleared the points.
    if (Points.empty()) {
        return;
    }
    const Vector2 way = Points[PointIndex] - Unit->Transform->Position;
    if (IsGoalPath) {
        Battle::Active->GoalPathProgress = Progress(way.Magnitude());
    }
    Unit->Move->SetDirection(way.Normalized());
}

void MoveByPath::AddToMultiplier(float amount) {
    Unit->Move->SetSpeedMultiplayer(Unit->Move->SpeedMultiplayer() + amount);
}

void MoveByPath::TakeNextPoint() {
    ++PointIndex;
    if (PointIndex >= std::ssize(Points)) {
        PointIndex = 0;
        IsGoalCompleted = true;
        if (!Loop) {
            Finish();
            return;
        }
    }
    if (StopAtPointTime > 0.0f) {
        StopRemainTime = StopAtPointTime;
        AddToMultiplier(-MovePauseMultiplier);
    }
}

void MoveByPath::Finish() {
    Points.clear();
    Unit->Move->SetDirection(Vector2::Zero);
    if (IsGoalPath) {
        Battle::Active->GoalPathProgress = 1.0f;
    }
    if (Speed) {
        Unit->Move->SetSpeed(*Speed);
    }
    AddToMultiplier(-SpeedMultiplayer);
}

// Adds the legs up to and including the current one, less what is left of it. With legs of 5 and
// 6, PointIndex 1 and 2 to go, it gives (11 - 2) / 11, about 0.82. After the first full pass it
// stays at 1, even in a loop.
float MoveByPath::Progress(float distanceToPoint) const {
    if (IsGoalCompleted || TotalDistance <= 0.0f) {
        return 1.0f;
    }
    const float wayToPoint = std::accumulate(Distances.begin(), Distances.begin() + PointIndex + 1, 0.0f);
    return (wayToPoint - distanceToPoint) / TotalDistance;
}

}
