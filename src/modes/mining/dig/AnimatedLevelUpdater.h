#pragma once

#include "modes/mining/dig/ILevelUpdater.h"

namespace game {

class MiningHelper;

/// The animated field's level: it scrolls toward its target, speeding up to the configured maximum, and raises its
/// event every frame while it moves.
class AnimatedLevelUpdater final : public ILevelUpdater {
public:
    explicit AnimatedLevelUpdater(const MiningHelper& helper) : _helper(helper) {}

    float LevelProgress() const override { return _levelProgress; }
    std::int32_t TargetLevel() const override { return _targetLevel; }
    bool IsScrolling() const override { return _isScrolling; }
    std::int32_t FloorProgress() const override;
    std::int32_t CeilProgress() const override;
    /// Halves go to the even neighbour.
    std::int32_t RoundProgress() const override;
    Event<>& OnLevelProgressChanged() override { return _onLevelProgressChanged; }
    /// Starts scrolling; the event fires from Update.
    void SetTargetLevel(std::int32_t level) override;
    /// Jumps there and stops; the event fires even when nothing changed.
    void ForceSetLevel(std::int32_t level) override;

    void Update(float deltaTime);
    /// Levels per second, signed.
    float MoveSpeed() const { return _moveSpeed; }

private:
    const MiningHelper& _helper;
    float _levelProgress = 0.0f;
    std::int32_t _targetLevel = 0;
    bool _isScrolling = false;
    Event<> _onLevelProgressChanged;
    float _moveSpeed = 0.0f;

    float DirectionToTarget() const;
    void StopAtTarget();
};

}
