/*
 * Finds what the property clips drive and reads or writes it. ResolveContext pairs a material with
 * a property once, while the tween is built, and the tween's getter and setter use that pair from
 * then on.
 */
#include "presentation/animation/PropertyTweens.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

// A renderer wins over an image, even if its material turns out to lack the property; the image
// isn't tried then.
Ref<Material> FindMaterial(Component& target) {
    if (const Handle<Renderer> renderer = target.GetComponentInChildren<Renderer>()) {
        return renderer->OwnMaterial();
    }
    const Handle<Image> image = target.GetComponentInChildren<Image>();
    return image ? image->GetMaterial() : nullptr;
}

}

DESCRIBE(MaterialFloatPropertyTween, FloatTween) {
    FIELD(PropertyName);
}

DESCRIBE(UIShineTween, FloatTween) {}
DESCRIBE(CanvasGroupAlphaTween, FloatTween) {}

MaterialProperty MaterialFloatPropertyTween::ResolveContext(Component& target) {
    const Ref<Material> material = FindMaterial(target);
    const ShaderProperty property(PropertyName);
    // The empty record tests false, which makes ConstructTween return no tween.
    return material && material->HasProperty(property) ? MaterialProperty{material, property} : MaterialProperty{};
}

void MaterialFloatPropertyTween::Do(const MaterialProperty& context, float value) {
    // ConstructTween makes the setter only for a record that tested true, so Property holds a
    // value here.
    context.Material->SetFloat(*context.Property, value);
}

float MaterialFloatPropertyTween::GetValue(const MaterialProperty& context) {
    return context.Material->GetFloat(*context.Property);
}

}
