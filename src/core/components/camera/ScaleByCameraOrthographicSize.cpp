/*
 * Sets a uniform local scale each frame from the ratio of the camera's orthographic size to a
 * reference size.
 */
#include "core/components/camera/ScaleByCameraOrthographicSize.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(ScaleByCameraOrthographicSize, Component) {
    FIELD(Transform);
    FIELD(Camera).Optional();
    FIELD(Size);
    FIELD(Scale);
}

void ScaleByCameraOrthographicSize::EachFrame() {
    if (!Camera) {
        Camera = engine::Camera::Main();
    }
    if (Camera && Transform && Size != 0.0f) {
        // With Size 5 and Scale 1, a camera at orthographic size 10 gives 10 / 5 * 1 = 2.
        const float scale = Camera->OrthographicSize / Size * Scale;
        Transform->SetLocalScale({scale, scale, scale});
    }
}

}
