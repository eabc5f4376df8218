/*
 * Moves a fractional level toward a whole target level. SetTargetLevel only arms the scroll,
 * Update then advances speed and position until StopAtTarget ends it, and ForceSetLevel skips the
 * motion altogether.
 */
#include "modes/mining/dig/AnimatedLevelUpdater.h"

#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningHelper.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float ArrivalTolerance = 0.001f;

}

std::int32_t AnimatedLevelUpdater::FloorProgress() const {
    return static_cast<std::int32_t>(std::floor(_levelProgress));
}

std::int32_t AnimatedLevelUpdater::CeilProgress() const {
    return static_cast<std::int32_t>(std::ceil(_levelProgress));
}

std::int32_t AnimatedLevelUpdater::RoundProgress() const {
    return static_cast<std::int32_t>(std::nearbyint(_levelProgress));
}

void AnimatedLevelUpdater::SetTargetLevel(std::int32_t level) {
    if (level == _targetLevel) {
        return;
    }
    _targetLevel = level;
    _isScrolling = true;
}

void AnimatedLevelUpdater::ForceSetLevel(std::int32_t level) {
    _targetLevel = level;
    _moveSpeed = 0.0f;
    _isScrolling = false;
    _levelProgress = static_cast<float>(level);
    _onLevelProgressChanged.Raise();
}

float AnimatedLevelUpdater::DirectionToTarget() const {
    return static_cast<float>(_targetLevel) - _levelProgress >= 0.0f ? 1.0f : -1.0f;
}

void AnimatedLevelUpdater::Update(float deltaTime) {
    if (!_isScrolling) {
        return;
    }
    const MiningConfig::LevelChangeSettings& settings = _helper.Config().Animations.LevelChange;
    const float direction = DirectionToTarget();
    // The speed survives a change of target, so a scroll that is turned round first slows down and
    // then reverses.
    _moveSpeed += settings.Acceleration * direction * deltaTime;
    _moveSpeed = std::clamp(_moveSpeed, -settings.MaxSpeed, settings.MaxSpeed);
    _levelProgress += _moveSpeed * deltaTime;
    const float remaining = std::abs(static_cast<float>(_targetLevel) - _levelProgress);
    // The direction flips once a step passes the target: from 2.9 toward 3, a step of 0.2 gives
    // 3.1, and the level is set to exactly 3 instead of swinging back.
    if (DirectionToTarget() != direction || remaining < ArrivalTolerance) {
        StopAtTarget();
    }
    // Raised after the stop, so the last event already shows the exact target level.
    _onLevelProgressChanged.Raise();
}

void AnimatedLevelUpdater::StopAtTarget() {
    _moveSpeed = 0.0f;
    _isScrolling = false;
    _levelProgress = static_cast<float>(_targetLevel);
}

}
