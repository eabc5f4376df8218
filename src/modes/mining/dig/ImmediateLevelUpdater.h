#pragma once

#include "modes/mining/dig/ILevelUpdater.h"

#include <functional>

namespace game {

class IAchievementData;
class MiningHelper;

/// The real field's level: it jumps to its target at once and reports every set target to the achievements. It keeps
/// the deepest level reached, so that the levels dug again after a step back are not counted twice.
class ImmediateLevelUpdater final : public ILevelUpdater {
public:
    /// Receives each MiningLevelChanged record; none reports nothing.
    using AchievementReporter = std::function<void(const IAchievementData&)>;

    ImmediateLevelUpdater(const MiningHelper& helper, AchievementReporter reporter);

    float LevelProgress() const override { return static_cast<float>(_targetLevel); }
    std::int32_t TargetLevel() const override { return _targetLevel; }
    bool IsScrolling() const override { return false; }
    std::int32_t FloorProgress() const override { return _targetLevel; }
    std::int32_t CeilProgress() const override { return _targetLevel; }
    std::int32_t RoundProgress() const override { return _targetLevel; }
    Event<>& OnLevelProgressChanged() override { return _onLevelProgressChanged; }
    /// Reports a MiningLevelChanged record even when the level stays: a step back adds its negative difference, a move
    /// on only the levels past the deepest reached.
    void SetTargetLevel(std::int32_t level) override;
    /// Starts there, the deepest level reached too.
    void ForceSetLevel(std::int32_t level) override;

    std::int32_t DeepestLevel() const { return _deepestLevel; }
    /// Takes a saved deepest level; one short of the current level, as 0 in a record older than it, counts as that.
    void RestoreDeepestLevel(std::int32_t level);

    const MiningHelper& Helper() const { return _helper; }

private:
    const MiningHelper& _helper;
    AchievementReporter _reporter;
    std::int32_t _targetLevel = 0;
    std::int32_t _deepestLevel = 0;
    Event<> _onLevelProgressChanged;
};

}
