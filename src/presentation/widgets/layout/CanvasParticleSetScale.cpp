/*
 * Scales a particle effect evenly on all axes. The height is read only in WhenEnabled, so a later
 * resize shows at the next enabling. CheckContent rejects a Size of 0, as it is the divisor.
 */
#include "presentation/widgets/layout/CanvasParticleSetScale.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/RectTransform.h"

namespace game {

DESCRIBE(CanvasParticleSetScale, Component) {
    FIELD(Particles);
    FIELD(Target).Optional();
    FIELD(Scale);
    FIELD(Size);
}

void CanvasParticleSetScale::CheckContent() const {
    if (Size == 0.0f) {
        Throw("Size must not be 0");
    }
}

void CanvasParticleSetScale::WhenEnabled() {
    if (!Target) {
        Target = GetComponentInParent<RectTransform>();
    }
    if (Target) {
        // A target 200 high with Scale 1 and Size 100 gives 2.
        const float scale = Target->Size().Y * Scale / Size;
        Particles->GetTransform().SetLocalScale({scale, scale, scale});
    }
}

}
