#pragma once

#include "battle/units/IUnitFx.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace game {

/// The root of a template that stays on a unit for as long as a status effect does.
class UnitFx final : public Component, public IUnitFx {
public:
    Handle<game::StatusEffect> StatusEffect() const override { return _statusEffect; }
    void SetStatusEffect(Handle<game::StatusEffect> effect) { _statusEffect = effect; }
    void Remove() override;

private:
    Handle<game::StatusEffect> _statusEffect;
};

/// Puts a copy of a template on the unit.
class TemplateFX final : public IUnitFxCreator {
public:
    enum class AttachType {
        None,       ///< On the body, where the view is.
        View,       ///< Below the view, so that it turns and grows with it.
        Transform,  ///< On the body.
    };

    Handle<UnitFx> Fx;
    AttachType AttachToView = AttachType::None;

    Ref<IUnitFx> Add(StatusEffect& effect, Unit& unit) override;
};

/// Hides the part of the unit's view that has this name, if there is one.
class HideObjectByNameFX final : public IUnitFxCreator {
public:
    std::string Name;

    Ref<IUnitFx> Add(StatusEffect& effect, Unit& unit) override;
};

/// Asks the unit's highlight for a tint.
class BlendColorUnitFx final : public IUnitFxCreator {
public:
    engine::Color Color;

    Ref<IUnitFx> Add(StatusEffect& effect, Unit& unit) override;
};

/// Asks the unit's highlight for a burnt look.
class BurnUnitFx final : public IUnitFxCreator {
public:
    float Value = 1.0f;

    Ref<IUnitFx> Add(StatusEffect& effect, Unit& unit) override;
};

/// Asks the unit's highlight for a frozen look.
class FreezeUnitFx final : public IUnitFxCreator {
public:
    float Value = 1.0f;

    Ref<IUnitFx> Add(StatusEffect& effect, Unit& unit) override;
};

}
