/*
 * Greys all the graphics of a subtree by one factor. Enabling and changes of children or fields
 * lead to Apply, with the factor in Grayscale mode and 0 otherwise; disabling applies 0.
 */
#include "presentation/widgets/UIEffect.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace game {

DESCRIBE_ENUM(UIEffect::EffectMode, None, Grayscale);

DESCRIBE(UIEffect, Component) {
    FIELD_AS("EffectMode", _mode);
    FIELD_AS("EffectFactor", _factor);
}

void UIEffect::Set(EffectMode mode, float factor) {
    _mode = mode;
    _factor = factor;
    // While inactive, the values are only stored, and WhenEnabled applies them later.
    if (IsActiveAndEnabled()) {
        WhenEnabled();
    }
}

void UIEffect::WhenEnabled() {
    Apply(_mode == EffectMode::Grayscale ? _factor : 0.0f);
}

void UIEffect::WhenDisabled() {
    Apply(0.0f);
}

void UIEffect::WhenChildrenChanged() {
    WhenEnabled();
}

void UIEffect::WhenFieldsChanged() {
    WhenEnabled();
}

void UIEffect::Apply(float grayscale) const {
    // Includes inactive objects, so that they have the right look when they are turned on.
    for (const Handle<Graphic>& graphic : GetComponentsInChildren<Graphic>(Inactive::Include)) {
        graphic->SetGrayscale(grayscale);
    }
}

}
