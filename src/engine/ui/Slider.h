#pragma once

#include "engine/object/Event.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// The way in which the value grows.
enum class SliderDirection { Right, Left, Up, Down };

/// A value in a range, shown as a bar and set by dragging. Fill and Knob move within their parents' rectangles.
class Slider : public Selectable, public IDragHandler {
public:
    Handle<RectTransform> Fill;  ///< Optional.
    Handle<RectTransform> Knob;  ///< Optional.
    SliderDirection Direction = SliderDirection::Right;
    bool WholeNumbers = false;
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);

    void OnPointerDown(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override;
    /// Only while it is interactable, so that a bar in a list does not stop the list from scrolling.
    bool AcceptsDrag(const PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void ShowState() override;

private:
    DESCRIBED;

    Axis TravelAxis() const;
    bool IsReversed() const;
    void ShowValue();
    void MoveTo(const PointerEvent& event);

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
};

}
