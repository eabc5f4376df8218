/*
 * Accepts a hit only where the base graphic does and none of the listed rectangles contains the
 * screen point.
 */
#include "presentation/widgets/layout/TouchableFilter.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasSpace.h"

#include <algorithm>

namespace game {

DESCRIBE(TouchableFilter, Graphic) {
    FIELD(filterTransform);
}

bool TouchableFilter::HitTest(Vector2 screenPoint, Handle<Camera> camera) const {
    const auto holdsPoint = [&](const Handle<RectTransform>& hole) {
        // An empty entry counts as no hole.
        return hole && CanvasSpace::ContainsScreenPoint(*hole, screenPoint, camera);
    };
    return Graphic::HitTest(screenPoint, camera) && std::ranges::none_of(filterTransform, holdsPoint);
}

}
