/*
 * Keeps the current level and the deepest one, and reports the difference that each set target
 * makes.
 */
#include "modes/mining/dig/ImmediateLevelUpdater.h"

#include "meta/quests/achievements/ModeAchievements.h"

#include <algorithm>

namespace game {

ImmediateLevelUpdater::ImmediateLevelUpdater(const MiningHelper& helper, AchievementReporter reporter)
    : _helper(helper), _reporter(std::move(reporter)) {}

void ImmediateLevelUpdater::SetTargetLevel(std::int32_t level) {
    const std::int32_t previous = _targetLevel;
    // Read before the update, since the record needs the growth. With level and deepest at 10, a
    // step back to 7 adds -3, and the move on to 12 then adds 2, not 5.
    const std::int32_t deepestBefore = _deepestLevel;
    if (level != _targetLevel) {
        _targetLevel = level;
        _onLevelProgressChanged.Raise();
    }
    _deepestLevel = std::max(_deepestLevel, level);
    if (_reporter) {
        Achievements::MiningLevelChanged record;
        record.CurrentLevel = _targetLevel;
        // The rows between the level that the mine stepped back to and the deepest one were counted when first dug.
        record.AddLevels = level < previous ? level - previous : _deepestLevel - deepestBefore;
        _reporter(record);
    }
}

void ImmediateLevelUpdater::ForceSetLevel(std::int32_t level) {
    // May also lower the deepest level, and reports nothing to the achievements.
    _deepestLevel = level;
    if (level != _targetLevel) {
        _targetLevel = level;
        _onLevelProgressChanged.Raise();
    }
}

void ImmediateLevelUpdater::RestoreDeepestLevel(std::int32_t level) {
    // Compares with the current level, so set that first; a later ForceSetLevel overwrites the
    // restored value.
    _deepestLevel = std::max(_targetLevel, level);
}

}
