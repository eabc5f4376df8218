#pragma once

#include "battle/runtime/arena/ArenaConfig.h"
#include "engine/math/Color.h"
#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/events/IPowerAssistContext.h"
#include "meta/events/ReplenishingResource.h"
#include "meta/events/archer/ArcherConfig.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

class ArcherMetaSkillConfig;
class Battle;
class Hero;
class IDroppedReward;
class ReceivedRewards;
enum class PriceConsumeType;
enum class ArcherSkillRarity : std::int32_t;

/// The archer event: a ladder of stage battles in a mode of its own, where the hero wears the player's look, carries
/// the activation's one weapon and is made strong by meta skills bought from the event's trader with archer coins.
/// Completed waves earn the stage's rewards, which the player collects on the event screen; enemies follow the coins
/// spent on the trader. Battles cost attempts that refill over time. The end of a launch mails unspent coins as gems
/// and uncollected rewards.
class ArcherComponent final : public EventActiveByTimeComponent<ArcherComponent, ArcherConfig>,
                              public IPowerAssistContext {
public:
    /// Saved under "Archer", after the fields that every timed event saves.
    class Model final : public EventActiveByTimeModel {
    public:
        std::int32_t Coins = 0;
        ReplenishingResourceData Attempts;
        std::int32_t MainRewardIndex = 0;
        std::int32_t Stage = 0;           ///< From 0.
        std::int32_t CompletedCount = 0;  ///< Rewards of the stage earned, by the best battle of it.
        std::int32_t CollectedCount = 0;  ///< Rewards of the stage granted, from the first.
        std::vector<std::int32_t> Slots;  ///< Skill ids by slot; -1 empty.
        std::int32_t UnlockedSlots = 0;
        std::vector<std::int32_t> Rolled;  ///< The trader's offer by place; -1 empty or bought.
        std::int32_t RollNum = 0;
        std::int32_t RollTime = 0;  ///< Unix seconds of the next timed reroll.
        std::int32_t RerollCoins = 0;
        std::int32_t ConsumedCoins = 0;  ///< Spent on the trader this activation, less refunds.
        std::int32_t InAppCoins = 0;     ///< Received from real-money purchases this activation.
    };

    enum class PowerBalance : std::int32_t { Even = 0, PlayerAdvantage = 1, EnemyAdvantage = 2 };

    /// Coins added since the player last saw them. Not saved.
    std::int32_t NotSeenCoins = 0;
    /// The battle attempts over the model's record, made at game start.
    ReplenishingResource Attempts;
    /// Every meta skill of the configuration by its id, made at game start.
    std::map<std::int32_t, Ref<ArcherMetaSkillConfig>> AllMetaSkillsById;

    /// The event of the current player; none while no profile is loaded.
    static ArcherComponent* Current();

    // --- State ----------------------------------------------------------------------------------------------------

    std::int32_t Coins() const { return Data().Coins; }
    std::int32_t Stage() const { return Data().Stage; }
    std::int32_t CompletedCount() const { return Data().CompletedCount; }
    std::int32_t CollectedCount() const { return Data().CollectedCount; }
    std::int32_t UnlockedSlotsCount() const { return Data().UnlockedSlots; }
    std::int32_t SlotsCount() const;
    std::int32_t RollCount() const;
    /// The ladder of this activation; none without one.
    const ArcherConfig::StagesVariant* CurrentVariant() const;
    /// The stage's rewards; on the last stage the last entry is the chosen main reward.
    RewardList GetStageRewards(std::int32_t stage) const;
    bool IsLastStage(std::int32_t stage) const;
    bool IsFirstStage(std::int32_t stage) const { return stage < 1; }
    bool IsStageRewardCompleted(std::int32_t stage, std::int32_t rewardIndex) const;
    bool IsStageRewardCollected(std::int32_t stage, std::int32_t rewardIndex) const;
    bool HasRewardsToCollect() const { return Data().CollectedCount < Data().CompletedCount; }
    static RewardList GetRewardsToCollect(const RewardList& stageRewards, std::int32_t completed,
                                          std::int32_t collected);
    std::int32_t GetMainRewardPackIndex() const;
    RewardList GetMainRewardsList() const;
    Ref<IReward> GetMainReward() const;
    bool IsMainRewardCollected() const;

    // --- Power ----------------------------------------------------------------------------------------------------

    std::int32_t BasePowerCoins() const;
    std::int32_t SkillsCoins() const;
    std::int32_t PlayerPower() const;
    std::int32_t StageRequiredCoins() const;
    std::int32_t EnemyPower() const;
    PowerBalance GetPowerBalance() const;
    Color GetPowerColor(PowerBalance balance) const;
    int LevelCount() const override;
    int ExpectedSpentCoinAt(int index) const override;
    int SpentCoins() const override;

    // --- Battles --------------------------------------------------------------------------------------------------

    /// Spends an attempt and starts the stage's battle; nothing without an attempt.
    void StartLevelByAttempts();
    Ref<ArenaConfig> GetArenaConfig();
    /// Counts the reward waves the battle completed; grants nothing.
    std::vector<Ref<IDroppedReward>> OnEndLevel(Battle& battle);
    /// One entry a wave: the rewards spread evenly over the waves, the last one always on the last wave, each marked
    /// when its index is below collected. Rewards that would fall before the first wave are dropped.
    static std::vector<ArenaConfig::WaveReward> SpreadWaveRewards(const RewardList& rewards, std::int32_t waves,
                                                                  std::int32_t collected);
    /// The player's look, the ladder's weapon, the camera on its range and the meta skills of the open slots.
    void ApplyToHero(Hero& hero);
    /// Grants the earned rewards not yet collected and opens the next stage once all are; none when nothing waits.
    Ref<ReceivedRewards> CollectCompletedRewards();
    void AddCoins(std::int32_t amount);
    void SelectMainReward(std::int32_t rewardIndex);
    void OnPopupOpened();
    void OnPopupClosed();
    void MarkCoinsSeen() { NotSeenCoins = 0; }
    void CountInAppCoins(PriceConsumeType consumeType, ReceivedRewards& received);

    // --- Trader ---------------------------------------------------------------------------------------------------

    bool IsSlotUnlocked(std::int32_t slot) const { return slot < Data().UnlockedSlots; }
    bool IsAllSlotsUnlocked() const { return Data().UnlockedSlots >= SlotsCount(); }
    std::int32_t GetSlotToUnlock() const { return Data().UnlockedSlots; }
    std::int32_t GetSlotUnlockPrice() const;
    bool EnoughCoinsToUnlockSlot() const { return Coins() >= GetSlotUnlockPrice(); }
    Ref<ArcherMetaSkillConfig> GetSlotSkill(std::int32_t slot) const;
    /// Brings a due timed reroll up to date first.
    Ref<ArcherMetaSkillConfig> GetRolledSkill(std::int32_t index);
    bool EnoughCoinsToBuyMetaSkill(std::int32_t index);
    bool EnoughCoinsToBuyAnyRolledMetaSkill();
    std::int32_t GetEmptySlotForMetaSkill() const;
    bool HasEmptySlotForMetaSkill() const { return GetEmptySlotForMetaSkill() >= 0; }
    bool CanBuyAnyRolledMetaSkillBetterThanExisted();
    bool EnoughCoinsToRerollMetaSkills() const;
    std::int32_t GetRerollRemainTime() const;
    void UnlockSlotByPrice();
    void BuyMetaSkill(std::int32_t index);
    /// Refunds the full price as archer coins; none for an empty slot.
    Ref<ReceivedRewards> SellSlotSkill(std::int32_t slot);
    void RerollMetaSkillsByCoins();
    void RerollMetaSkillsByTimeIfNeeded();
    void RerollMetaSkillsByTime();
    void ActualizeRollTime();
    void RerollMetaSkills();

    // --- Profile hooks --------------------------------------------------------------------------------------------

    void GameStart() override;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override { return GetPackPurchaseProducts(); }

protected:
    std::string AnalyticsName() const override { return "Archer"; }
    void OnActivated() override;
    /// Mails the unspent coins as gems and the uncollected rewards, then clears them.
    void OnBeforeDeactivated() override;

private:
    const ArcherConfig::StageData* CurrentStageData() const;
    Ref<ArcherMetaSkillConfig> SkillById(std::int32_t id) const;
    float SkillWeight(const ArcherMetaSkillConfig& skill) const;
    void FillWaveRewards(ArenaConfig& arena) const;
    static std::int32_t CountEarnedRewards(Battle& battle, std::int32_t completedWaves);
    void SendStageEndEvent(std::int32_t earned, std::int32_t completedWaves) const;
    void ApplyMetaSkills(Hero& hero) const;
    void RerollMetaSkillsFromPreset(std::int32_t presetIndex);
    void RerollMetaSkillsRandomly();
    void DrawSkills(const std::vector<std::int32_t>& ids);
    void SendCompensation();
    ArcherSkillRarity LowestOwnedRarity() const;
    std::int32_t RerollPeriod() const;
};

}
