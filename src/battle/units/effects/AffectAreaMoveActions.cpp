/*
 * Places, turns and swells an area whenever one of these actions is applied to it. The sync
 * actions share one Apply and differ in the unit that Source hands them. The two moving actions
 * turn a speed into a step through the seconds between two runs, so the ground covered does not
 * hang on how often they run. The shuttle keeps its progress in the area's own container, so one
 * action object can serve several areas.
 */
#include "battle/units/effects/AffectAreaMoveActions.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace game {

namespace {

void PointAlong(AffectArea& area, Vector2 direction) {
    area.SetRotation(Vector2::SignedAngle(Vector2::Up, direction));
}

/// The seconds between two runs of an action that has that interval.
float StepOf(float interval) {
    // With no interval the action counts as running once a frame, so the frame's own time is the
    // step.
    return interval > 0.0f ? interval : Time::Delta();
}

}

DESCRIBE(AffectAreaActions::SyncPositionWithUnit, IAffectAreaAction) {
    FIELD(DestroyIfCreatorDead);
    FIELD(Offset);
    FIELD(SyncDirection);
}

DESCRIBE(AffectAreaActions::SyncPositionWithOwner, AffectAreaActions::SyncPositionWithUnit) {}

DESCRIBE(AffectAreaActions::SyncPositionWithHero, AffectAreaActions::SyncPositionWithUnit) {}

DESCRIBE(AffectAreaActions::MovePosition, IAffectAreaAction) {
    FIELD(Direction);
    FIELD(Speed);
    FIELD(OrientToDirection);
}

DESCRIBE(AffectAreaActions::MovePositionFromTo, IAffectAreaAction) {
    FIELD(From);
    FIELD(To);
    FIELD(Speed);
    FIELD(ToFromObject).Optional();
    FIELD(FromToObject).Optional();
}

DESCRIBE(AffectAreaActions::AddSizeBonus, IAffectAreaAction) {
    FIELD(SizeBonus);
}

void AffectAreaActions::SyncPositionWithUnit::Apply(AffectArea& area) {
    const Handle<Unit> source = Source(area);
    if (source) {
        area.SetPosition(Vector3(source->Transform->Position + Offset));
        // A unit that stands still gives no direction, so the area keeps its last rotation.
        if (SyncDirection && source->Move && !source->Move->MoveDirection().IsNear(Vector2::Zero)) {
            PointAlong(area, source->Move->MoveDirection());
        }
    }
    // A unit that is gone counts as dead here. Without the flag, the area stays where it was last
    // put.
    if (DestroyIfCreatorDead && (!source || source->Health->IsDead)) {
        area.Config.RemainTime = 0.0f;
    }
}

Handle<Unit> AffectAreaActions::SyncPositionWithHero::Source(const AffectArea&) const {
    return Battle::Active ? Battle::Active->Hero : nullptr;
}

void AffectAreaActions::MovePosition::Apply(AffectArea& area) {
    // At a Speed of 6 and an interval of 0.5 seconds, one run moves the area by 3.
    const float distance = Speed->Get() * StepOf(area.Config.StayActionInterval);
    area.SetPosition(area.Position + Vector3(Direction.Normalized() * distance));
    if (OrientToDirection) {
        PointAlong(area, Direction);
    }
}

void AffectAreaActions::MovePositionFromTo::Apply(AffectArea& area) {
    const Ref<Data> data = area.GetOrAdd(_key.Named("MovePositionFrom"));
    if (data->Time <= 0.0f) {
        const float length = Vector3::Distance(From->LocalPosition(), To->LocalPosition());
        // Guards both divisions below. Time stays 0, so the next run tries the setup again.
        if (length == 0.0f || Speed <= 0.0f) {
            return;
        }
        // Worked out on the first run and then kept: a leg of 10 at a Speed of 5 takes 2 seconds
        // from then on.
        data->Time = length / Speed;
        data->ElapsedTime = Vector3::Distance(From->Position(), area.Position) / length;
    }

    const float legs = data->ElapsedTime;
    const bool isReturning = legs > 1.0f;
    if (ToFromObject) {
        ToFromObject->SetActive(isReturning);
    }
    if (FromToObject) {
        FromToObject->SetActive(!isReturning);
    }
    // On the way back the count is mirrored: 1.25 legs give 0.75 of the way from From to To.
    area.SetPosition(Vector3::LerpUnclamped(From->Position(), To->Position(), isReturning ? 2.0f - legs : legs));
    // Advanced after the placing, so the first run uses the starting progress as it is. Repeat
    // wraps at a full round trip: 1.9 legs and a step of 0.2 give 0.1.
    data->ElapsedTime = Math::Repeat(legs + StepOf(area.GetPeriodicActionInterval()) / data->Time, 2.0f);
}

void AffectAreaActions::MovePositionFromTo::CheckContent() const {
    if (Speed <= 0.0f) {
        Throw("An area that shuttles needs a Speed above 0");
    }
}

void AffectAreaActions::AddSizeBonus::Apply(AffectArea& area) {
    area.AddSizeBonus(SizeBonus);
}

}
