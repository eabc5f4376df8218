#pragma once

#include "battle/runtime/arena/ArenaConfig.h"
#include "meta/modes/rollback/RollbackChainConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game {

class Battle;
class Hero;
class IDroppedReward;

/// The rollback chain: one ticket buys a run of LevelsInChain battles with a build and bonuses picked between them;
/// a lost battle rolls the whole run back, a won boss level raises the stage.
class RollbackChainComponent final : public ProfileComponentWithModel<RollbackChainComponent, RollbackChainConfig> {
public:
    using BuildType = RollbackChainConfig::BuildType;

    /// Saved under "RollbackChain". The active bonuses are written as two parallel lists.
    class Model final : public ProfileComponentWithData::IData {
    public:
        int Level = 0;    ///< The next level of the chain, from 0; LevelsInChain once the boss fell.
        int Tickets = 0;  ///< Free ones; bought tickets are a resource.
        int Stage = 1;
        float PowerCoeff = 1.0f;
        int SelectBonusesCount = 0;
        int BuildType = -1;
        std::vector<std::string> RolledBuilds;
        std::vector<int> RolledBonuses;
        bool IsRollEffectSeen = false;
        int FreeRollUsed = 0;
        bool LevelWasStarted = false;
        bool NeedResetProgress = false;
        std::vector<int> ActiveBonusesKeys;
        std::vector<int> ActiveBonusesValues;
    };

    /// The saved model, for the screens' tests and the developer console.
    using ProfileComponentWithModel::Data;

    void Load() override;
    void BeforeSave() override;

    int Tickets() const;
    bool Unlocked() const;
    int Level() const { return Data().Level; }
    int Stage() const { return Data().Stage; }
    std::string StageText() const;
    bool NeedSelectBuildType() const;
    bool InProgress() const;
    int BuildPanelsCount() const { return Config()->BuildPanelsCount; }
    int BonusPanelsCount() const { return Config()->BonusPanelsCount; }
    bool CanStart() const { return Tickets() > 0; }
    bool IsAllLevelsCompleted() const;
    bool IsBossLevel(int levelInChain) const;
    bool NeedShowNotification(bool byAds) const;
    int GetSelectBonusesCount() const { return Data().SelectBonusesCount; }
    int GetBonusLevel(int bonusId) const;
    float GetBonusValue(int bonusId) const;
    const BuildType* GetCurrentBuildType() const;
    std::vector<const BuildType*> GetAvailableBuilds() const;
    std::vector<Ref<RollbackChainBonusConfig>> GetActiveBonuses() const;
    std::vector<Ref<RollbackChainBonusConfig>> GetBonusesAvailableForUpgrade() const;
    std::vector<Ref<RollbackChainBonusConfig>>
    GetBonusesForRollEffect(const std::vector<Ref<RollbackChainBonusConfig>>& excludeBonuses) const;
    bool IsRollEffectSeen() const { return Data().IsRollEffectSeen; }
    void MarkRollEffectSeen() { Data().IsRollEffectSeen = true; }
    Ref<IPrice> GetRerollBuildsPrice() const;
    int GetRerollBonusesPriceFreeRemain() const;
    /// None while free rerolls remain.
    Ref<IPrice> GetRerollBonusesPrice() const;
    const Ref<IUnitDrop>& GetBossDrop() const;
    std::vector<Ref<IReward>> GetCurrentBossChestReward() const;
    std::vector<Ref<IDroppedReward>> GetLevelRewards(int stage, int levelInChain) const;

    /// A new active day: free tickets only when none at all is left.
    void ResetAttempts();
    void TryResetProgress();
    void ConsumeTicket();
    void StartLevel();
    Ref<ArenaConfig> GetArenaConfig();
    ArenaConfig::ScaleConfig GetScaleConfig();
    void OnLevelStarted();
    std::vector<Ref<IDroppedReward>> OnEndLevel(Battle& battle);
    bool IsNeedSelectBonus();
    std::vector<const BuildType*> GetBuildsForSelect(int count, const std::vector<const BuildType*>& lowPriority);
    /// None takes the first build.
    void SetBuildType(const BuildType* build);
    std::vector<Ref<RollbackChainBonusConfig>>
    GetBonusesForSelect(int count, const std::vector<Ref<RollbackChainBonusConfig>>& lowPriority);
    void UpgradeBonus(int bonusId);
    bool CanRerollBuilds(const std::vector<const BuildType*>& currentBuilds) const;
    bool CanRerollBonuses(const std::vector<Ref<RollbackChainBonusConfig>>& currentBonuses) const;
    bool RerollBuilds(const Ref<IPrice>& price);
    bool RerollBonuses(const Ref<IPrice>& price);
    void ApplyBonusesToHero(Hero& hero);

private:
    /// Bonus id to level, in the order the bonuses were taken.
    using ActiveList = std::vector<std::pair<int, int>>;

    int* FindActive(int bonusId);
    const int* FindActive(int bonusId) const;
    bool IsActive(int bonusId) const { return FindActive(bonusId) != nullptr; }
    /// Writes the active bonuses into the record's two lists, just before it is saved.
    void OnBeforeSerialize();
    /// Rebuilds the active bonuses from the record's two lists, just after it is read.
    void OnAfterDeserialize();
    void RepairAtLoad();
    void SendFailEvent(float shownEnemyPower) const;

    ActiveList ActiveBonuses;                                     ///< Not saved itself: see the record's lists.
    std::map<int, Ref<RollbackChainBonusConfig>> AllBonusesById;  ///< Rebuilt at every load.
    float _lastPowerUI = 0.0f;
};

}
