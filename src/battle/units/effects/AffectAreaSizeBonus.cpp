/*
 * Drives a size bonus toward a goal at a steady speed: the configured percentage while its time
 * lasts, then zero. Its values are evaluated anew in an update, so they may change while it runs.
 */
#include "battle/units/effects/AffectAreaSizeBonus.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(AffectArea::SizeBonusConfig) {
    FIELD(Id);
    FIELD(AddPercent);
    FIELD(ExistsTime);
    FIELD(EffectTime);
}

AffectArea::SizeBonusConfig::SizeBonusConfig()
    : AddPercent(Constant(100.0f)), ExistsTime(Constant(2.0f)), EffectTime(Constant(0.1f)) {}

void AffectArea::SizeBonus::Restart(Ref<SizeBonusConfig> config) {
    _config = std::move(config);
    _elapsedTime = 0.0f;
    _isDisappeared = false;
}

void AffectArea::SizeBonus::Update(float time) {
    if (IsFinished()) {
        return;
    }
    _elapsedTime += time;
    const float effectTime = Evaluate(_config->EffectTime);
    const float addPercent = Evaluate(_config->AddPercent);
    const bool isOver = _elapsedTime >= Evaluate(_config->ExistsTime);
    const float goal = isOver ? 0.0f : addPercent;
    if (effectTime <= 0.0f) {
        _currentBonus = goal;
    } else {
        // 100 percent over 0.1 seconds is 1000 percent a second, so an update of 0.02 seconds
        // moves the bonus by 20. The absolute value keeps the speed positive for a bonus that
        // shrinks the area.
        const float speed = std::abs(addPercent) / effectTime;
        _currentBonus = Math::MoveTowards(_currentBonus, goal, speed * time);
    }
    // The exact comparison works because MoveTowards stops on the goal itself.
    _isDisappeared = isOver && _currentBonus == 0.0f;
}

std::string_view AffectArea::SizeBonus::Id() const {
    return _config && _config->Id ? std::string_view(*_config->Id) : std::string_view();
}

}
