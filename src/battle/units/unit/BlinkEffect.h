#pragma once

#include "battle/units/unit/BlinkSettings.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/Routine.h"

namespace game {

class Unit;

/// Flashes the sprites of a unit's view: eases a colour in, holds it, and eases it out. It runs on frame time.
class BlinkEffect final : public virtual Object {
public:
    static inline const ShaderProperty BlinkColorParamId{"_BlinkColor"};
    static constexpr Color NoBlinkColor = {0.0f, 0.0f, 0.0f, 0.0f};

    Handle<game::Unit> Unit;
    BlinkSettings Settings;

    BlinkEffect(game::Unit& unit, const BlinkSettings& settings);

    void SetSettings(const BlinkSettings& settings) { Settings = settings; }
    bool IsBlinking() const;

    /// Without restart, a blink that is running goes on undisturbed.
    void Blink(bool restart);
    void Blink(Color color, bool restart);
    void CancelBlinking();
    void SetBlinkColor(Color color);
    void ReturnToPool() { CancelBlinking(); }

private:
    Routine Blinking();
    Color CurrentColor() const;
    void FinishBlinking();

    RoutineHandle _blinkingCoroutine;
    Color _targetColor;
    float _blinkingTime = 0.0f;
};

}
