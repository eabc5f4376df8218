#pragma once

#include "core/math/Comparator.h"
#include "meta/quests/tutorials/QuestConditionWithPlayerProfile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::QuestConditions {

class True final : public IQuestCondition {
public:
    bool IsMet() const override { return true; }
};

class False final : public IQuestCondition {
public:
    bool IsMet() const override { return false; }
};

/// Some entry is met (a missing entry counts as met); an empty list is not.
class Any final : public IQuestCondition {
public:
    std::vector<Ref<IQuestCondition>> Conditions;

    bool IsMet() const override;
};

/// Every entry is met (a missing entry counts as met); an empty list is.
class All final : public IQuestCondition {
public:
    std::vector<Ref<IQuestCondition>> Conditions;

    bool IsMet() const override;
};

/// The condition is not met; a missing condition is never met.
class Not final : public IQuestCondition {
public:
    Ref<IQuestCondition> Condition;

    bool IsMet() const override;
};

/// The main campaign's current level meets the comparator.
class LevelIndex final : public QuestConditionWithPlayerProfile {
public:
    ComparatorInt Level;

    bool IsMet() const override;
};

/// The level is one of the listed, or past the last one by a multiple of InfiniteStep.
class AtLevelIndex final : public QuestConditionWithPlayerProfile {
public:
    std::vector<int32_t> Levels;
    int32_t InfiniteStep = 0;

    bool IsMet() const override;
};

/// The level reached in the teleport mode.
class TeleportLevel final : public QuestConditionWithPlayerProfile {
public:
    ComparatorInt Level;

    bool IsMet() const override;
};

/// LevelsPassed levels have gone by since the level stored under the preference "DeathBonus".
class LevelsPassedAfterDeathBonus final : public QuestConditionWithPlayerProfile {
public:
    int32_t LevelsPassed = 0;

    bool IsMet() const override;
};

/// On each of the last LastDays days the campaign levels completed met Count; a history shorter than that repeats
/// its oldest day, and below one day it is always met.
class LevelsCompletedByDays final : public QuestConditionWithPlayerProfile {
public:
    int32_t LastDays = 1;
    ComparatorInt Count;

    bool IsMet() const override;
};

/// The hero's power per campaign level, truncated; 0 at level 0.
class PowerToMainChainLevel final : public IQuestCondition {
public:
    ComparatorInt Multiplayer;

    bool IsMet() const override;
};

class Power final : public QuestConditionWithPlayerProfile {
public:
    ComparatorInt Value;

    bool IsMet() const override;
};

class HeroAttack final : public QuestConditionWithPlayerProfile {
public:
    ComparatorFloat Value;

    bool IsMet() const override;
};

class HeroHealth final : public QuestConditionWithPlayerProfile {
public:
    ComparatorFloat Value;

    bool IsMet() const override;
};

/// Whole days since the profile was created.
class DaysInGame final : public QuestConditionWithPlayerProfile {
public:
    ComparatorInt Days;

    bool IsMet() const override;
};

/// The active days, or their remainder by Mod when it is not 0.
class ActiveDaysByMod final : public QuestConditionWithPlayerProfile {
public:
    ComparatorInt Days;
    int32_t Mod = 0;

    bool IsMet() const override;
};

class GoldCount final : public QuestConditionWithPlayerProfile {
public:
    ComparatorLong Count;

    bool IsMet() const override;
};

class GemsCount final : public QuestConditionWithPlayerProfile {
public:
    ComparatorInt Count;

    bool IsMet() const override;
};

class HasEnergy final : public QuestConditionWithPlayerProfile {
public:
    ComparatorInt Amount;

    bool IsMet() const override;
};

/// Never met; the fields are not read yet.
class ItemsCount final : public QuestConditionWithPlayerProfile {
public:
    std::vector<int32_t> Rarities;
    ComparatorInt Count;

    bool IsMet() const override;
};

/// Some class level has been raised past 1.
class IsPlayerEverUpgradeItem final : public QuestConditionWithPlayerProfile {
public:
    bool IsMet() const override;
};

/// The player still goes by the default name.
class PlayerHasDefaultName final : public QuestConditionWithPlayerProfile {
public:
    bool IsMet() const override;
};

/// The player never chose an avatar.
class PlayerHasDefaultIcon final : public QuestConditionWithPlayerProfile {
public:
    bool IsMet() const override;
};

/// An integer preference of the profile, 0 when unset, meets the comparator.
class PrefsInf final : public QuestConditionWithPlayerProfile {
public:
    std::string Key;
    ComparatorInt Value;

    bool IsMet() const override;
};

}
