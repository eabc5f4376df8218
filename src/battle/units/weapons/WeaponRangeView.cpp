/*
 * Scales a circle to a range value, jumping to it when assigned and gliding after later changes,
 * which only move the target that EachFrame follows.
 */
#include "battle/units/weapons/WeaponRangeView.h"

#include "core/values/FloatValue.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

constexpr float CloseEnough = 0.001f;

}

DESCRIBE(WeaponRangeView, Component) {
    FIELD(View);
    FIELD(SmoothTime);
}

void WeaponRangeView::SetRange(FloatValue& range) {
    // Otherwise the previous value would go on moving the target.
    if (Range) {
        Range->OnChanged.Remove(this, &WeaponRangeView::SetTargetRange);
    }
    Range = range;
    range.OnChanged.Add(this, &WeaponRangeView::SetTargetRange);
    SetCurrentRange(range.Value());
    TargetRange = range.Value();
}

void WeaponRangeView::SetCurrentRange(float range) {
    CurrentRange = range;
    // The range is a radius: 3 gives a scale of 6.
    View->SetLocalScale(Vector3::One * (2.0f * range));
    OnRangeChangedEvent(range);
}

void WeaponRangeView::EachFrame() {
    if (std::abs(CurrentRange - TargetRange) > CloseEnough) {
        SetCurrentRange(
            Math::SmoothDamp(CurrentRange, TargetRange, _velocity, SmoothTime, Math::Infinity, Time::Delta()));
    } else {
        // Leftover speed would carry over into the next change.
        _velocity = 0.0f;
    }
}

}
