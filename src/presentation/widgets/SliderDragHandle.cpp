#include "presentation/widgets/SliderDragHandle.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Slider.h"

namespace game {

DESCRIBE(SliderDragHandle, Component) {}

Vector2 SliderDragHandle::GetSliderRectLocalPos(Vector2 screenPoint, Handle<Camera> camera) const {
    return CanvasSpace::ScreenToLocal(*_sliderRect, screenPoint, camera).value_or(Vector2::Zero);
}

void SliderDragHandle::OnBeginDrag(PointerEvent& event) {
    if (CanDrag()) {
        _startDragPointerPos = GetSliderRectLocalPos(event.PressPosition, event.PressCamera);
        _startDragValue = _sliderComponent->Value();
    }
}

void SliderDragHandle::OnDrag(PointerEvent& event) {
    if (!CanDrag() || _sliderRect->Size().X <= 0.0f) {
        return;
    }
    const float moved = GetSliderRectLocalPos(event.Position, event.PressCamera).X - _startDragPointerPos.X;
    const float range = _sliderComponent->MaxValue() - _sliderComponent->MinValue();
    _sliderComponent->SetValue(_startDragValue + moved / _sliderRect->Size().X * range);
}

void SliderDragHandle::WhenCreated() {
    _sliderComponent = GetComponentInParent<Slider>();
    if (_sliderComponent) {
        _sliderRect = _sliderComponent->GetRectTransform();
    }
}

bool SliderDragHandle::CanDrag() const {
    return _sliderComponent && _sliderComponent->Interactable();
}

}
