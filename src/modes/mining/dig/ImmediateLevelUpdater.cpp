#include "modes/mining/dig/ImmediateLevelUpdater.h"

#include "meta/quests/achievements/ModeAchievements.h"

namespace game {

ImmediateLevelUpdater::ImmediateLevelUpdater(const MiningHelper& helper, AchievementReporter reporter)
    : _helper(helper), _reporter(std::move(reporter)) {}

void ImmediateLevelUpdater::SetTargetLevel(std::int32_t level) {
    const std::int32_t previous = _targetLevel;
    if (level != _targetLevel) {
        _targetLevel = level;
        _onLevelProgressChanged.Raise();
    }
    if (_reporter) {
        Achievements::MiningLevelChanged record;
        record.CurrentLevel = _targetLevel;
        record.AddLevels = level - previous;
        _reporter(record);
    }
}

void ImmediateLevelUpdater::ForceSetLevel(std::int32_t level) {
    if (level != _targetLevel) {
        _targetLevel = level;
        _onLevelProgressChanged.Raise();
    }
}

}
