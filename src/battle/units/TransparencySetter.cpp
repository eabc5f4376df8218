/*
 * Puts one tinted copy of a material on the renderers below the object, inactive ones included,
 * and later changes their alpha. Init must come first, as it gathers the list that ChangeAlpha
 * walks.
 */
#include "battle/units/TransparencySetter.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

const ShaderProperty ColorId{"_Color"};
constexpr float SmallestChange = 0.01f;

}

DESCRIBE(TransparencySetter, Component) {}

void TransparencySetter::Init(const Material& material, float alpha) {
    const Ref<Material> copy = material.Copy();
    copy->SetColor(ColorId, Color::White.WithAlpha(alpha));
    _renderers = GetComponentsInChildren<Renderer>(Inactive::Include);
    for (const Handle<Renderer>& renderer : *_renderers) {
        copy->SetMainTexture(renderer->CurrentMaterial().MainTexture());
        renderer->SharedMaterial = copy;
    }
    _currentAlpha = alpha;
}

void TransparencySetter::ChangeAlpha(float alpha) {
    // The stored alpha moves only with an applied change, so small steps add up: from 0.5, 0.495
    // is ignored but 0.48 is applied.
    if (!_renderers || std::abs(_currentAlpha - alpha) < SmallestChange) {
        return;
    }
    for (const Handle<Renderer>& renderer : *_renderers) {
        if (renderer) {
            renderer->OwnMaterial().SetColor(ColorId, Color::White.WithAlpha(alpha));
        }
    }
    _currentAlpha = alpha;
}

}
