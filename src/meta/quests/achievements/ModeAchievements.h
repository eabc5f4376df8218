#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "meta/quests/achievements/IAchievementData.h"
#include "meta/quests/achievements/IAchievementType.h"

namespace game {
class ChallengeConfig;
class RollbackChainBonusConfig;
class IStageModeComponent;
class PlayerProfile;
class StageModeBaseConfig;
}

namespace game::Achievements {

/// A challenge battle started.
class ChallengeStartLevel final : public IAchievementData {
public:
    const ChallengeConfig* Concrete = nullptr;
};

/// A stage-mode level ended, or was completed fast.
class LevelCompleted final : public IAchievementData {
public:
    BattleType Type = BattleType::None;
    bool Win = false;
};

/// A stage of a mode was completed.
class StageModeCompleted final : public IAchievementData {
public:
    BattleType Type = BattleType::None;
    int Stage = 0;
};

/// The highest stage completed in one mode; offered while the mode's feature is unlocked.
class CompleteStageMode final : public IAchievementType {
public:
    Ref<StageModeBaseConfig> Config;  ///< Optional: unset counts no mode.

    bool IsVisible() const override;
    AchievementValueChange Change() const override { return AchievementValueChange::Max; }
    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Tower floors completed at or beyond Stage and Floor; also the record.
class TowerFloorCompleted final : public IAchievementType, public IAchievementData {
public:
    int Stage = 0;
    int Floor = 0;

    bool IsVisible() const override;
    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// The rollback chain was completed; also the record.
class RollbackChainComplete final : public IAchievementType, public IAchievementData {
public:
    bool IsVisible() const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Rollback-chain bonuses taken or raised, of one bonus or of any when Bonus is unset.
class RollbackChainCollectBonus final : public IAchievementType {
public:
    /// A bonus of the rollback chain was taken or raised by a level.
    class Data final : public IAchievementData {
    public:
        int Id = 0;
    };

    Ref<RollbackChainBonusConfig> Bonus;  ///< Optional.

    bool IsVisible() const override;
    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Finished levels of one battle type, won or lost; also a record that no feature reports.
class PlayLevelBase : public IAchievementType, public IAchievementData {
public:
    float GetChange(const IAchievementData& record) const override;

protected:
    virtual BattleType Mode() const = 0;
};

/// Won levels of one battle type; also a record that no feature reports.
class CompleteLevelBase : public IAchievementType, public IAchievementData {
public:
    float GetChange(const IAchievementData& record) const override;

protected:
    virtual BattleType Mode() const = 0;
};

/// The profile's ticket mode of that battle type; none for another type or while the mode has no configuration.
IStageModeComponent* ConfiguredStageMode(PlayerProfile& profile, BattleType mode);

/// Whether the current profile's mode of that battle type is unlocked, the rollback chain's included; false for a
/// mode that it lacks.
bool IsModeUnlocked(BattleType mode);

/// One mode's levels; visible while the mode is unlocked.
template <class TBase, BattleType TMode>
class ModeLevel : public TBase {
public:
    bool IsVisible() const override { return IsModeUnlocked(TMode); }

protected:
    BattleType Mode() const override { return TMode; }
};

class GoldRushPlayLevel final : public ModeLevel<PlayLevelBase, BattleType::GoldRush> {};
class ZooPlayLevel final : public ModeLevel<PlayLevelBase, BattleType::Zoo> {};
class ShoppingPlayLevel final : public ModeLevel<PlayLevelBase, BattleType::Shopping> {};
class TowerPlayLevel final : public ModeLevel<PlayLevelBase, BattleType::Tower> {};
class ChallengePlayLevel final : public ModeLevel<PlayLevelBase, BattleType::Challenge> {};
class GoldRushCompleteLevel final : public ModeLevel<CompleteLevelBase, BattleType::GoldRush> {};
class ZooCompleteLevel final : public ModeLevel<CompleteLevelBase, BattleType::Zoo> {};
class MetroCompleteLevel final : public ModeLevel<CompleteLevelBase, BattleType::Metro> {};
class ShoppingCompleteLevel final : public ModeLevel<CompleteLevelBase, BattleType::Shopping> {};
class TowerCompleteLevel final : public ModeLevel<CompleteLevelBase, BattleType::Tower> {};
class ChallengeCompleteLevel final : public ModeLevel<CompleteLevelBase, BattleType::Challenge> {};
class RollbackChainCompleteLevel final : public ModeLevel<CompleteLevelBase, BattleType::Chain> {};

/// The Lava King ended, won or lost.
class LavaKingCompleted final : public IAchievementData {
public:
    bool Win = false;
    int Stage = 0;
};

/// Lava King stages won, offered while the current one is not.
class CompleteLavaKing final : public IAchievementType {
public:
    bool IsVisible() const override;
    float GetChange(const IAchievementData& record) const override;
};

enum class MiningToolType { Shovel = 0, Drill = 1, Tnt = 2 };

/// The mining level changed.
class MiningLevelChanged final : public IAchievementData {
public:
    int CurrentLevel = 0;
    int AddLevels = 0;
};

/// One mining tool used; also the record.
class UseMiningTool final : public IAchievementType, public IAchievementData {
public:
    MiningToolType Type = MiningToolType::Shovel;

    bool IsVisible() const override;
    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// The mining level reached.
class MiningLevel final : public IAchievementType, public IAchievementInitializer {
public:
    bool IsVisible() const override;
    AchievementValueChange Change() const override { return AchievementValueChange::Max; }
    float GetChange(const IAchievementData& record) const override;
    void Initialize(Achievement& achievement, PlayerProfile& profile) const override;
};

/// A required amount of the mining level plus Delta; progress shows over the last Delta levels.
class MiningLevelValue final : public IAchievementValue {
public:
    int Delta = 1;

    float Get(PlayerProfile& profile) const override;
    float GetFromValue(PlayerProfile& profile, const Achievement& achievement) const override;
};

/// Mining levels gained.
class AddMiningLevel final : public IAchievementType {
public:
    bool IsVisible() const override;
    float GetChange(const IAchievementData& record) const override;
};

}
