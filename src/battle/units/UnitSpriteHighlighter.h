/*
 * Declares a highlight in which blinking alone has an effect, while the calls for burning and
 * freezing are accepted and do nothing.
 */
#pragma once

#include "battle/units/projectiles/IUnitHighlight.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class BlinkEffect;
class Unit;
class UnitView;
struct BlinkSettings;

/// The highlight of every unit: it blinks, and ignores tints.
class UnitSpriteHighlighter final : public IUnitHighlight {
public:
    Handle<game::Unit> Unit;
    Ref<game::BlinkEffect> BlinkEffect;

    UnitSpriteHighlighter(game::Unit& unit, const BlinkSettings& settings);

    Handle<UnitView> View() const;
    void SetBlinkSettings(const BlinkSettings& settings);

    void Blink(bool restart) override;
    // The holder is not recorded, so the matching Remove call has nothing to undo.
    void SetBurning(Object& holder, float value) override {}
    void RemoveBurning(Object& holder) override {}
    void SetFreeze(Object& holder, float value) override {}
    void RemoveFreeze(Object& holder) override {}
    void ReturnToPool() override;
};

}
