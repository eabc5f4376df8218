#pragma once

#include "battle/units/effects/AffectArea.h"

namespace game {

/// One swelling of an area: it grows in, holds, and shrinks away.
class AffectArea::SizeBonus final : public virtual Object {
public:
    /// Starts it anew, from the size that it has reached.
    void Restart(Ref<SizeBonusConfig> config);
    void Update(float time);

    std::string_view Id() const;
    bool IsFinished() const { return !_config || _isDisappeared; }
    /// A fraction of the area's base size.
    float GetBonus() const { return _currentBonus / 100.0f; }

private:
    Ref<SizeBonusConfig> _config;
    float _currentBonus = 0.0f;  ///< Percent.
    float _elapsedTime = 0.0f;
    bool _isDisappeared = false;
};

}
