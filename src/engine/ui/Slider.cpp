/*
 * Keeps a number within a range and converts between it and a place on a track. A press or drag
 * reaches MoveTo, which turns the screen point into a fraction, and SetValue then limits, stores,
 * shows and announces the result. ShowValue goes the other way and places Fill and Knob by their
 * anchors, which are shares of the parent's rectangle.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasSpace.h"

#include <algorithm>
#include <cmath>

namespace engine {

DESCRIBE_ENUM(SliderDirection, Right, Left, Up, Down);

DESCRIBE(Slider, Selectable) {
    FIELD(Fill).Optional();
    FIELD(Knob).Optional();
    FIELD(Direction);
    FIELD(WholeNumbers);
    FIELD(_minValue);
    FIELD(_maxValue);
    FIELD(_value);
    METHOD(SetValue);
}

namespace {

void Span(RectTransform& rect, Axis axis, float from, float to) {
    rect.SetAnchors(WithAlong(rect.AnchorMin(), axis, std::min(from, to)),
                    WithAlong(rect.AnchorMax(), axis, std::max(from, to)));
}

}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compares what was stored, not what was asked for: in a range of 0 to 1 that stands at 1,
    // setting 5 raises no event.
    if (_value != before) {
        OnValueChanged(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN is replaced by the minimum before it can reach the clamp. Rounding comes last: with
    // whole numbers from 0 to 10, 12 becomes 10 and 2.7 becomes 3.
    const float clamped = std::isnan(value) ? _minValue : Math::Clamp(value, _minValue, _maxValue);
    _value = WholeNumbers ? Math::RoundToEven(clamped) : clamped;
    ShowValue();
}

float Slider::NormalizedValue() const {
    return Math::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Math::Lerp(_minValue, _maxValue, fraction));
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Storing the value again brings it into the new range, and raises the event if that changes
    // it.
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const bool grabsKnob = Knob && CanvasSpace::ContainsScreenPoint(*Knob, event.Position, event.PressCamera);
    // A press on the knob leaves the value alone, so that taking it off centre does not make it
    // jump; a press elsewhere moves it at once.
    if (IsPressed() && !grabsKnob) {
        MoveTo(event);
    }
}

void Slider::OnPotentialDrag(PointerEvent& event) {
    if (IsInteractable()) {
        event.UsesDragThreshold = false;
    }
}

bool Slider::AcceptsDrag(const PointerEvent&) {
    return IsInteractable();
}

void Slider::OnDrag(PointerEvent& event) {
    if (IsInteractable()) {
        MoveTo(event);
    }
}

void Slider::ShowState() {
    Selectable::ShowState();
    ShowValue();
}

Axis Slider::TravelAxis() const {
    // Depends on the order of the enum, where Right and Left come before Up and Down.
    return Direction <= SliderDirection::Left ? Axis::Horizontal : Axis::Vertical;
}

bool Slider::IsReversed() const {
    return Direction == SliderDirection::Left || Direction == SliderDirection::Down;
}

void Slider::ShowValue() {
    const float start = IsReversed() ? 1 : 0;
    // At a normalized value of 0.3, Right spans 0 to 0.3, while Left starts at 1 and ends at 0.7.
    const float end = std::abs(start - NormalizedValue());
    if (Fill) {
        Span(*Fill, TravelAxis(), start, end);
    }
    if (Knob) {
        Span(*Knob, TravelAxis(), end, end);
    }
}

void Slider::MoveTo(const PointerEvent& event) {
    const Handle<RectTransform> part = Knob ? Knob : Fill;
    // The parent is the track, because the anchors set in ShowValue are shares of it.
    const RectTransform& track = part ? part->Parent()->GetRectTransform() : GetRectTransform();
    const std::optional<Vector2> point = CanvasSpace::ScreenToLocal(track, event.Position, event.PressCamera);
    const float length = Along(track.Size(), TravelAxis());
    if (point && length > 0) {
        // On a track 200 long, a point 50 from the lower end gives 0.25, or 0.75 when reversed. A
        // track without length is skipped, as it would divide by zero.
        const float fraction = Along(*point - track.LocalRect().Min(), TravelAxis()) / length;
        SetNormalizedValue(IsReversed() ? 1 - fraction : fraction);
    }
}

}
