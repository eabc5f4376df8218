/*
 * Derives a camera's orthographic size, which is half its height, from the proportions of this
 * rectangle, at the start and at each change of the rectangle.
 */
#include "presentation/widgets/layout/CameraSizeMatcher.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"

namespace game {

DESCRIBE(CameraSizeMatcher, Component) {
    FIELD(MatchedSize);
    FIELD(Camera).Optional();
}

void CameraSizeMatcher::WhenStarted() {
    _rect = GetRectTransform();
    if (!Camera) {
        Camera = engine::Camera::Main();
    }
    // The canvas gave the rectangle its size before this started.
    WhenRectChanged();
}

void CameraSizeMatcher::WhenRectChanged() {
    if (_rect && Camera && _rect->Size().X > 0.0f) {
        // A rectangle 1000 wide and 2000 high with a MatchedSize of 5 gives 10.
        Camera->OrthographicSize = _rect->Size().Y / _rect->Size().X * MatchedSize;
    }
}

}
