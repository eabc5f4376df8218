/*
 * Passes blinks and pool returns on to one BlinkEffect, made in the constructor for the same unit.
 */
#include "battle/units/UnitSpriteHighlighter.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/unit/BlinkEffect.h"
#include "battle/units/unit/Unit.h"

namespace game {

UnitSpriteHighlighter::UnitSpriteHighlighter(game::Unit& unit, const BlinkSettings& settings)
    : Unit(unit), BlinkEffect(New<game::BlinkEffect>(unit, settings)) {}

Handle<UnitView> UnitSpriteHighlighter::View() const {
    // Looked up on each call, so a view set later is found; null while the unit has no transform.
    return Unit->Transform ? Unit->Transform->View : nullptr;
}

void UnitSpriteHighlighter::SetBlinkSettings(const BlinkSettings& settings) {
    BlinkEffect->SetSettings(settings);
}

void UnitSpriteHighlighter::Blink(bool restart) {
    BlinkEffect->Blink(restart);
}

void UnitSpriteHighlighter::ReturnToPool() {
    BlinkEffect->ReturnToPool();
}

}
