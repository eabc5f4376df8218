/*
 * Flashes a unit's sprites with a routine that runs on the component named by the unit's
 * transform. Blink starts the routine, which advances the elapsed time each frame and writes the
 * colour computed from it to the renderers. Both the natural end and CancelBlinking go through
 * FinishBlinking, so the next blink starts from time zero with the colour cleared.
 */
#include "battle/units/unit/BlinkEffect.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/Unit.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace game {

BlinkEffect::BlinkEffect(game::Unit& unit, const BlinkSettings& settings) : Unit(unit), Settings(settings) {}

bool BlinkEffect::IsBlinking() const {
    return _blinkingCoroutine.IsRunning();
}

void BlinkEffect::Blink(bool restart) {
    Blink(Settings.Color, restart);
}

void BlinkEffect::Blink(Color color, bool restart) {
    if (!restart && IsBlinking()) {
        return;
    }
    // Comes before the new colour and routine, so that two routines don't advance the same elapsed
    // time.
    CancelBlinking();
    _targetColor = color;

    const Handle<Component> owner = Unit->Transform->RoutinesOwner;
    // With no active owner there is no flash, but an earlier one has already been cancelled.
    if (owner && owner->GetSceneObject().IsActiveInHierarchy()) {
        _blinkingCoroutine = owner->StartRoutine(Blinking());
    }
}

void BlinkEffect::CancelBlinking() {
    if (!_blinkingCoroutine) {
        return;
    }
    if (const Handle<Component> owner = Unit->Transform->RoutinesOwner) {
        owner->StopRoutine(_blinkingCoroutine);
    }
    // A stopped routine does not reach its own last line, so the clean-up is done here.
    FinishBlinking();
}

void BlinkEffect::SetBlinkColor(Color color) {
    const Handle<UnitView> view = Unit ? Unit->Transform->View : nullptr;
    if (!view) {
        return;
    }
    for (const Handle<SpriteRenderer>& renderer : view->SpriteRenderers) {
        if (renderer) {
            renderer->OwnMaterial().SetColor(BlinkColorParamId, color);
        }
    }
}

Routine BlinkEffect::Blinking() {
    co_yield NextFrame;
    while (_blinkingTime < Settings.TotalTime()) {
        _blinkingTime += Time::Delta();
        SetBlinkColor(CurrentColor());
        co_yield NextFrame;
    }
    FinishBlinking();
}

// With an ease-in of 0.1, a hold of 0.2 and an ease-out of 0.3, time 0.05 is halfway in, 0.2 shows
// the full colour, and 0.45 is halfway out. A phase of zero length is skipped without dividing by
// it.
Color BlinkEffect::CurrentColor() const {
    if (_blinkingTime < Settings.EaseInTime) {
        const float progress = _blinkingTime / Settings.EaseInTime;
        return Color::Lerp(NoBlinkColor, _targetColor, EasedValue(0.0f, 1.0f, progress, Settings.EaseIn));
    }
    const float sinceHold = _blinkingTime - Settings.EaseInTime - Settings.BlinkTime;
    if (sinceHold < 0.0f) {
        return _targetColor;
    }
    // The last frame may overshoot the total time, hence the cap at 1.
    const float progress = sinceHold < Settings.EaseOutTime ? sinceHold / Settings.EaseOutTime : 1.0f;
    return Color::Lerp(_targetColor, NoBlinkColor, EasedValue(0.0f, 1.0f, progress, Settings.EaseOut));
}

void BlinkEffect::FinishBlinking() {
    _blinkingCoroutine = {};
    _blinkingTime = 0.0f;
    SetBlinkColor(NoBlinkColor);
}

}
