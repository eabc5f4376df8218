/*
 * Turns reported game events into progress numbers for achievements. A record goes into GetChange,
 * which checks its class and answers with the change, or 0 when the record is of no interest. Some
 * types share a record: ReturnNextDay looks for the same Login record as Login, and the two
 * harder-level types look for a CompleteMainLevel and narrow it by LevelType. GoldInIdleHours
 * stands apart: it takes no record and computes its value from the profile each time it is asked.
 */
#include "meta/quests/achievements/ProgressAchievements.h"

#include "core/math/MathUtils.h"
#include "engine/reflect/Describe.h"
#include "meta/modes/AfkChestComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/AchievementRecordCast.h"

#include <cmath>

namespace game {

DESCRIBE(Achievements::Login, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::ReturnNextDay, IAchievementType) {}
DESCRIBE(Achievements::CompleteMainLevel, IAchievementType, IAchievementData) {
    FIELD(LevelType);
}
DESCRIBE(Achievements::CompleteMainHardLevel, IAchievementType) {}
DESCRIBE(Achievements::CompleteMainExtremelyHardLevel, IAchievementType) {}
DESCRIBE(Achievements::StartMainLevel, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::CompleteMainChapter, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::WinStrike, IAchievementType) {}
DESCRIBE(Achievements::WinStrike::Data, IAchievementData) {
    FIELD(Win);
}
DESCRIBE(Achievements::HeroMoveDistanceData, IAchievementData) {
    FIELD(Amount);
}
DESCRIBE(Achievements::HeroMoveDistance, IAchievementType) {}
DESCRIBE(Achievements::CollectAfkChestData, IAchievementData) {}
DESCRIBE(Achievements::CollectAfkChest, IAchievementType) {}
DESCRIBE(Achievements::GoldInIdleHours, IAchievementValue) {
    FIELD(Hours);
}

namespace Achievements {

float Login::GetChange(const IAchievementData& record) const {
    return OneFor<Login>(record);
}

float ReturnNextDay::GetChange(const IAchievementData& record) const {
    return OneFor<Login>(record);
}

float CompleteMainLevel::GetChange(const IAchievementData& record) const {
    return OneFor<CompleteMainLevel>(record);
}

// Reads the record of CompleteMainLevel, so a won Boss level gives 1 both here and in
// CompleteMainExtremelyHardLevel, while a Hard one gives 1 here and 0 there. The kinds are listed
// one by one, so a new LevelType value counts 0 until it is added.
float CompleteMainHardLevel::GetChange(const IAchievementData& record) const {
    const auto* level = RecordAs<CompleteMainLevel>(record);
    if (!level) {
        return 0.0f;
    }
    const game::LevelType type = level->LevelType;
    const bool hard = type == LevelType::Hard || type == LevelType::ExtremelyHard || type == LevelType::Boss;
    return hard ? 1.0f : 0.0f;
}

float CompleteMainExtremelyHardLevel::GetChange(const IAchievementData& record) const {
    const auto* level = RecordAs<CompleteMainLevel>(record);
    if (!level) {
        return 0.0f;
    }
    const bool hard = level->LevelType == LevelType::ExtremelyHard || level->LevelType == LevelType::Boss;
    return hard ? 1.0f : 0.0f;
}

float StartMainLevel::GetChange(const IAchievementData& record) const {
    return OneFor<StartMainLevel>(record);
}

float CompleteMainChapter::GetChange(const IAchievementData& record) const {
    return OneFor<CompleteMainChapter>(record);
}

// Gives 1 for a win, -1 for a loss and 0 for a foreign record. The -1 is a signal, not a step
// down: with Change() answering AddOrReset, a loss takes a streak of 4 to 0, not to 3.
float WinStrike::GetChange(const IAchievementData& record) const {
    const auto* result = RecordAs<Data>(record);
    if (!result) {
        return 0.0f;
    }
    return result->Win ? 1.0f : -1.0f;
}

float HeroMoveDistance::GetChange(const IAchievementData& record) const {
    const auto* distance = RecordAs<HeroMoveDistanceData>(record);
    return distance ? distance->Amount : 0.0f;
}

float CollectAfkChest::GetChange(const IAchievementData& record) const {
    return OneFor<CollectAfkChestData>(record);
}

/// The seconds are rounded to the nearest whole number, a half going to the even neighbour; 0 without an idle chest.
float GoldInIdleHours::Get(PlayerProfile& profile) const {
    if (!profile.AfkChest().Config()) {
        return 0.0f;
    }
    const auto seconds = static_cast<int>(std::nearbyint(Hours * 3600.0f));
    const int gold = profile.AfkChest().GoldForSeconds(seconds);
    // Up to 100 the gold is returned exact; 101 to 1000 is rounded with 100, and 1001 upwards with
    // 1000.
    if (gold <= 100) {
        return static_cast<float>(gold);
    }
    if (gold <= 1000) {
        return static_cast<float>(MathUtils::Round(gold, 100));
    }
    return static_cast<float>(MathUtils::Round(gold, 1000));
}

}

}
