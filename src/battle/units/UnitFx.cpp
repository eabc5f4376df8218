/*
 * Creates the visual side of status effects on a unit and takes it away again. Each creator's Add
 * returns an object that knows its status effect and whose Remove undoes that one change: it
 * destroys the copied template, shows the hidden part, or withdraws a look from the unit's
 * highlight. Add returns nothing when the unit lacks what the change needs, so callers must expect
 * an empty result.
 */
#include "battle/units/UnitFx.h"

#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/effects/StatusEffect.h"
#include "battle/units/projectiles/IUnitHighlight.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/TransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

namespace {

/// The holder of one look on a unit's highlight.
class HighlightFx final : public IUnitFx {
public:
    using Remover = void (IUnitHighlight::*)(Object& holder);

    // The remover is a pointer to a member of the highlight, so this one class serves tint,
    // burning and freezing.
    HighlightFx(game::StatusEffect& effect, Unit& unit, Remover remove)
        : _effect(effect), _unit(unit), _remove(remove) {}

    Handle<game::StatusEffect> StatusEffect() const override { return _effect; }

    void Remove() override {
        // The unit may be gone before the status effect ends. Otherwise this object passes itself,
        // the same holder with which the look was set.
        if (_unit) {
            std::invoke(_remove, *_unit->Highlight, *this);
        }
    }

private:
    Handle<game::StatusEffect> _effect;
    Handle<Unit> _unit;
    Remover _remove;
};

/// A part of a view that is hidden until this is removed.
class HiddenObjectFx final : public IUnitFx {
public:
    HiddenObjectFx(game::StatusEffect& effect, Handle<Transform> hidden) : _effect(effect), _hidden(hidden) {}

    Handle<game::StatusEffect> StatusEffect() const override { return _effect; }

    void Remove() override {
        // The part may have been destroyed along with its view in the meantime.
        if (_hidden) {
            _hidden->SetActive(true);
        }
    }

private:
    Handle<game::StatusEffect> _effect;
    Handle<Transform> _hidden;
};

// Chooses the parent of the copy. The default case covers None and leaves the placing to the
// unit's transform.
Handle<UnitFx> Attach(const TemplateFX& settings, UnitTransform& unit) {
    switch (settings.AttachToView) {
    case TemplateFX::AttachType::View:
        return Instantiate(settings.Fx, unit.View->GetTransform());
    case TemplateFX::AttachType::Transform:
        return Instantiate(settings.Fx, unit.Body->GetTransform());
    default:
        return unit.Instantiate(settings.Fx);
    }
}

}

// No field is described, since the status effect is known only once Add has made the copy.
DESCRIBE(UnitFx, Component) {}

// Destroys the whole scene object of the copy, not just this component.
void UnitFx::Remove() {
    Destroy(GetSceneObject());
}

DESCRIBE_ENUM(TemplateFX::AttachType, None, View, Transform);

DESCRIBE(TemplateFX, IUnitFxCreator) {
    FIELD(Fx);
    FIELD(AttachToView);
}

// Needs a body whichever way the template attaches; without one nothing is created.
Ref<IUnitFx> TemplateFX::Add(StatusEffect& effect, Unit& unit) {
    if (!unit.Transform || !unit.Transform->Body) {
        return {};
    }
    const Handle<UnitFx> fx = Attach(*this, *unit.Transform);
    fx->SetStatusEffect(effect);
    return fx;
}

DESCRIBE(HideObjectByNameFX, IUnitFxCreator) {
    FIELD(Name);
}

Ref<IUnitFx> HideObjectByNameFX::Add(StatusEffect& effect, Unit& unit) {
    if (!unit.Transform || !unit.Transform->View) {
        return {};
    }
    const Handle<Transform> part =
        TransformExtensions::FindChildRecursively(unit.Transform->View->GetTransform(), Name);
    // A view without a part of this name is no error: nothing is hidden, and there is nothing to
    // remove later.
    if (!part) {
        return {};
    }
    part->SetActive(false);
    return New<HiddenObjectFx>(effect, part);
}

DESCRIBE(BlendColorUnitFx, IUnitFxCreator) {
    FIELD(Color);
}

// The holder is made first because the highlight takes it along with the colour. The remover must
// match the setter, or the look would outlast its effect.
Ref<IUnitFx> BlendColorUnitFx::Add(StatusEffect& effect, Unit& unit) {
    const auto fx = New<HighlightFx>(effect, unit, &IUnitHighlight::RemoveBlendColor);
    unit.Highlight->SetBlendColor(*fx, Color);
    return fx;
}

DESCRIBE(BurnUnitFx, IUnitFxCreator) {
    FIELD(Value);
}

// Works as the tint does, with the setter and remover for burning.
Ref<IUnitFx> BurnUnitFx::Add(StatusEffect& effect, Unit& unit) {
    const auto fx = New<HighlightFx>(effect, unit, &IUnitHighlight::RemoveBurning);
    unit.Highlight->SetBurning(*fx, Value);
    return fx;
}

DESCRIBE(FreezeUnitFx, IUnitFxCreator) {
    FIELD(Value);
}

// Again the same pattern, paired with the remover for freezing.
Ref<IUnitFx> FreezeUnitFx::Add(StatusEffect& effect, Unit& unit) {
    const auto fx = New<HighlightFx>(effect, unit, &IUnitHighlight::RemoveFreeze);
    unit.Highlight->SetFreeze(*fx, Value);
    return fx;
}

}
