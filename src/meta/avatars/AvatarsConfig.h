#pragma once

#include "engine/reflect/Asset.h"
#include "meta/quests/AchievementConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Sprite;

}

namespace game {

/// The avatar pictures and frames a player can show, what unlocks each, and the names bots go by. A combined avatar
/// number is frame index x 1000 + picture index; -1 is a player who never chose one. Content: configs/AvatarsConfig.
class AvatarsConfig final : public Asset {
public:
    /// One picture or frame, in display order.
    struct IconWithCondition {
        Ref<Sprite> Icon;
        Ref<AchievementConfig> Condition;  ///< None: always unlocked.
        std::string UnlockedText;          ///< Localisation key shown for an entry without condition.
        bool HideLocked = false;           ///< While locked, the tile is not shown at all.
    };

    std::vector<int32_t> UnlockedForBots;  ///< Pictures bots may show though the player has not unlocked them.
    std::vector<IconWithCondition> Avatars;
    std::vector<IconWithCondition> Frames;
    std::vector<std::string> PlayerNames;  ///< The pool of bot names.

    /// The picture of a combined number, its index clamped into the list; none for an empty list.
    Ref<Sprite> GetIcon(int32_t number) const;
    /// The frame of a combined number, its index clamped into the list; none for an empty list.
    Ref<Sprite> GetFrame(int32_t number) const;
    /// The conditions of the pictures, then those of the frames, in order; those that are set.
    const std::vector<Ref<AchievementConfig>>& GetAchievements() const;

    /// The picture index of a combined number; its sign is the number's.
    static int32_t AvatarPart(int32_t number) { return number % 1000; }
    /// The frame index of a combined number, truncated toward zero.
    static int32_t FramePart(int32_t number) { return number / 1000; }
    static int32_t Combine(int32_t avatar, int32_t frame) { return avatar + frame * 1000; }

private:
    mutable std::vector<Ref<AchievementConfig>> _achievements;
    mutable bool _achievementsMade = false;
};

}
