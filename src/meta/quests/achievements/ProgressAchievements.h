#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "meta/quests/achievements/IAchievementData.h"
#include "meta/quests/achievements/IAchievementType.h"

namespace game::Achievements {

/// Days the player came in; also the record of a new active day.
class Login final : public IAchievementType, public IAchievementData {
public:
    float GetChange(const IAchievementData& record) const override;
};

/// Days the player came back, from the same record.
class ReturnNextDay final : public IAchievementType {
public:
    float GetChange(const IAchievementData& record) const override;
};

/// Won main-campaign levels of any kind; also the record, with the level's kind.
class CompleteMainLevel final : public IAchievementType, public IAchievementData {
public:
    game::LevelType LevelType = game::LevelType::Common;

    float GetChange(const IAchievementData& record) const override;
};

/// Won hard, extremely hard and boss levels.
class CompleteMainHardLevel final : public IAchievementType {
public:
    float GetChange(const IAchievementData& record) const override;
};

/// Won extremely hard and boss levels.
class CompleteMainExtremelyHardLevel final : public IAchievementType {
public:
    float GetChange(const IAchievementData& record) const override;
};

/// Main-campaign levels started; also the record.
class StartMainLevel final : public IAchievementType, public IAchievementData {
public:
    float GetChange(const IAchievementData& record) const override;
};

/// Chapters completed; also the record, which no feature reports yet.
class CompleteMainChapter final : public IAchievementType, public IAchievementData {
public:
    float GetChange(const IAchievementData& record) const override;
};

/// The streak of won main-campaign levels: a loss resets it to 0.
class WinStrike final : public IAchievementType {
public:
    class Data final : public IAchievementData {
    public:
        bool Win = false;
    };

    AchievementValueChange Change() const override { return AchievementValueChange::AddOrReset; }
    float GetChange(const IAchievementData& record) const override;
};

/// The distance the hero moved in a battle.
class HeroMoveDistanceData final : public IAchievementData {
public:
    float Amount = 0.0f;
};

/// The distance the hero moved over all battles.
class HeroMoveDistance final : public IAchievementType {
public:
    float GetChange(const IAchievementData& record) const override;
};

/// The idle chest was emptied.
class CollectAfkChestData final : public IAchievementData {};

/// Idle chests emptied.
class CollectAfkChest final : public IAchievementType {
public:
    float GetChange(const IAchievementData& record) const override;
};

/// The gold that the idle chest gathers in Hours, cut to hundreds up to 1000 and to thousands above.
class GoldInIdleHours final : public IAchievementValue {
public:
    float Hours = 1.0f;

    float Get(PlayerProfile& profile) const override;
};

}
