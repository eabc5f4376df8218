/*
 * Holds what drawable UI elements share: their described fields and the default hit test, which
 * brings the screen point into local space and compares it with the padded rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasSpace.h"

namespace engine {

// The tint is not listed: controls set it while running to show their state.
DESCRIBE(Graphic, Component) {
    FIELD(_color);
    FIELD(_grayscale);
    FIELD(_material).Optional();
    FIELD(_catchesPointer);
    FIELD(HitPadding);
}

DESCRIBE(HitArea, Graphic) {}

void Graphic::SetMaterial(Ref<Material> material) {
    _material = std::move(material);
}

bool Graphic::HitTest(Vector2 screenPoint, Handle<Camera> camera) const {
    const std::optional<Vector2> point = CanvasSpace::ScreenToLocal(GetTransform(), screenPoint, camera);
    return point && HitPadding.Inside(LocalRect()).Contains(*point);
}

Rect Graphic::LocalRect() const {
    const RectTransform* rect = Cast<RectTransform>(&GetTransform());
    return rect ? rect->LocalRect() : Rect{};
}

}
