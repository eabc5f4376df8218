#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Slider;

}

namespace game {

/// On a slider's knob, moves the value by as much as the pointer has moved sideways, wherever the knob was grabbed.
class SliderDragHandle final : public Component, public IDragHandler {
public:
    /// Zero when the point cannot be converted.
    Vector2 GetSliderRectLocalPos(Vector2 screenPoint, Handle<Camera> camera) const;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    void WhenCreated() override;
    bool CanDrag() const;

    Handle<Slider> _sliderComponent;
    Handle<RectTransform> _sliderRect;
    Vector2 _startDragPointerPos;
    float _startDragValue = 0.0f;
};

}
