/*
 * Copies the root renderer's whole colour, alpha included, to a list of renderers gathered once on
 * creation, so children added later are not coloured.
 */
#include "core/components/display/SpriteRenderersColorSync.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

DESCRIBE(SpriteRenderersColorSync, Component) {}

void SpriteRenderersColorSync::WhenCreated() {
    _rootRenderer = GetComponent<SpriteRenderer>();
    _spriteRenderers = GetComponentsInChildren<SpriteRenderer>();
    // The search also covers the object itself, so its own renderer is taken out.
    std::erase(_spriteRenderers, _rootRenderer);
}

void SpriteRenderersColorSync::EachLateFrame() {
    for (const Handle<SpriteRenderer>& renderer : _spriteRenderers) {
        if (renderer) {
            renderer->Color = _rootRenderer->Color;
        }
    }
}

}
