/*
 * Walks the renderers once on creation and writes a random value, scaled by LargestPhase, to those
 * whose material has the property.
 */
#include "core/components/display/MaterialPropertyRandomize.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"

namespace game {

DESCRIBE(MaterialPropertyRandomize, Component) {}

void MaterialPropertyRandomize::WhenCreated() {
    static const ShaderProperty Phase("_Phase");
    constexpr float LargestPhase = 50.0f;
    for (const Handle<Renderer>& renderer : GetComponentsInChildren<Renderer>()) {
        // Testing CurrentMaterial first means that OwnMaterial is called only where there is a
        // phase to write.
        if (renderer->CurrentMaterial().HasProperty(Phase)) {
            renderer->OwnMaterial().SetFloat(Phase, Random::Value() * LargestPhase);
        }
    }
}

}
