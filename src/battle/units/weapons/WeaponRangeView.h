#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace game {

class FloatValue;

/// The circle that shows a weapon's reach. It follows a change of range smoothly.
class WeaponRangeView final : public Component {
public:
    Handle<Transform> View;  ///< 1 across; it is scaled to the diameter.
    float SmoothTime = 0.5f;
    Event<float> OnRangeChangedEvent;  ///< With the range shown.
    Ref<FloatValue> Range;
    float CurrentRange = 0.0f;
    float TargetRange = 0.0f;

    /// Shows it at once, and follows it from now on.
    void SetRange(FloatValue& range);
    void SetCurrentRange(float range);

private:
    void EachFrame() override;
    void SetTargetRange(float range) { TargetRange = range; }

    float _velocity = 0.0f;
};

}
