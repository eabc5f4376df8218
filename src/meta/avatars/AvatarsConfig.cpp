/*
 * Splits a combined avatar number into its picture and frame index, looks each up in its own list,
 * and gathers the unlock conditions of both lists. A lookup works for the "never chosen" -1 too,
 * which ends at the first picture and the first frame. The conditions are gathered on the first
 * call and kept from then on.
 */
#include "meta/avatars/AvatarsConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace game {

DESCRIBE(AvatarsConfig::IconWithCondition) {
    FIELD(Icon);
    FIELD(Condition).Optional();
    FIELD(UnlockedText);
    FIELD(HideLocked);
}

DESCRIBE(AvatarsConfig, Asset) {
    FIELD(UnlockedForBots);
    FIELD(Avatars);
    FIELD(Frames);
    FIELD(PlayerNames);
}

namespace {

/// The sprite at the index, clamped into the list.
Ref<Sprite> ClampedIcon(const std::vector<AvatarsConfig::IconWithCondition>& list, int32_t index) {
    // std::clamp needs a lower bound no greater than the upper one; an empty list would give it 0
    // and -1.
    if (list.empty()) {
        return {};
    }
    const int32_t last = static_cast<int32_t>(list.size()) - 1;
    return list[static_cast<size_t>(std::clamp(index, 0, last))].Icon;
}

void AddConditions(const std::vector<AvatarsConfig::IconWithCondition>& list,
                   std::vector<Ref<AchievementConfig>>& conditions) {
    for (const AvatarsConfig::IconWithCondition& entry : list) {
        if (entry.Condition) {
            conditions.push_back(entry.Condition);
        }
    }
}

}

Ref<Sprite> AvatarsConfig::GetIcon(int32_t number) const {
    return ClampedIcon(Avatars, AvatarPart(number));
}

Ref<Sprite> AvatarsConfig::GetFrame(int32_t number) const {
    return ClampedIcon(Frames, FramePart(number));
}

const std::vector<Ref<AchievementConfig>>& AvatarsConfig::GetAchievements() const {
    if (!_achievementsMade) {
        AddConditions(Avatars, _achievements);
        AddConditions(Frames, _achievements);
        _achievementsMade = true;
    }
    return _achievements;
}

}
