#pragma once

#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/events/ReplenishingResource.h"
#include "meta/events/survival/SurvivalConfig.h"

#include <cstdint>
#include <map>
#include <vector>

namespace game {

class ArenaConfig;
class Battle;
class EquipmentItem;
class Hero;
class IDroppedReward;
class PetItem;
class ReceivedRewards;
class SurvivalEquipConfig;
enum class PriceConsumeType;

/// The survival event: wave battles fought with a loadout of the event's own, bought from its trader with survival
/// coins. A run costs an attempt; the best count of waves in one run unlocks a strip of stage rewards that ends with
/// a main reward picked from a pack, and goes to the survival leaderboard. Enemies grow stronger for a player who spent
/// fewer coins than a wave expects. The end of a launch mails leftover coins as gems and the rewards not taken.
class SurvivalComponent final : public EventActiveByTimeComponent<SurvivalComponent, SurvivalConfig> {
public:
    static constexpr std::int32_t PetSlotIndex = 6;

    /// Saved under "Survival", after the fields that every timed event saves.
    class Model final : public EventActiveByTimeModel {
    public:
        std::int32_t Coins = 0;
        ReplenishingResourceData Attempts;
        std::int32_t MainRewardIndex = 0;
        std::int32_t CompletedCount = 0;   ///< Most waves completed in one run this activation.
        std::int32_t CollectedCount = 0;   ///< Stage rewards collected, a prefix of the strip.
        std::vector<std::int32_t> Slots;   ///< Seven ids, -1 for an empty slot; slot 6 holds the pet.
        std::vector<std::int32_t> Rolled;  ///< The trader's offer, -1 where nothing is offered.
        std::int32_t RollNum = 0;
        std::int32_t RollTime = 0;  ///< Local seconds when the next timed re-roll is due.
        std::int32_t RerollCoins = 0;
        std::int32_t ConsumedCoins = 0;  ///< Net coins spent on the loadout and re-rolls.
        std::int32_t InAppCoins = 0;
    };

    /// Coins added since the player last looked at them. Not saved.
    std::int32_t NotSeenCoins = 0;
    /// The trader's entries by id, filled at game start. Not saved.
    std::map<std::int32_t, Ref<SurvivalEquipConfig>> AllEquipById;

    /// The event of the current player; none while no profile is loaded.
    static SurvivalComponent* Current();

    // --- Coins and attempts ---------------------------------------------------------------------------------------

    std::int32_t Coins() const { return Data().Coins; }
    void AddCoins(std::int32_t amount);
    void MarkCoinsSeen() { NotSeenCoins = 0; }
    ReplenishingResource& Attempts();
    std::int32_t ConsumedCoins() const { return Data().ConsumedCoins; }
    std::int32_t InAppCoins() const { return Data().InAppCoins; }
    void CountInAppCoins(PriceConsumeType consumeType, ReceivedRewards& received);
    void OnPopupOpened() { IsVisible = true; }
    void OnPopupClosed();

    // --- Runs -----------------------------------------------------------------------------------------------------

    /// Takes an attempt and starts a run; nothing without one.
    void StartLevelByAttempts();
    /// The run's battle: the activation's arena at the stage's scale, with the wave power of the coins spent now.
    Ref<ArenaConfig> GetArenaConfig();
    /// Dresses the run's hero with the loadout, the event's stats and ultimates, in place of the player's own gear.
    void ApplyToHero(Hero& hero, Battle& battle);
    /// The run is over: its waves may be the new best. A run drops nothing of its own.
    std::vector<Ref<IDroppedReward>> OnEndLevel(Battle& battle);
    /// Records a run of so many completed waves.
    void RecordCompletedWaves(std::int32_t waves);

    // --- Stage rewards --------------------------------------------------------------------------------------------

    std::int32_t CompletedCount() const { return Data().CompletedCount; }
    std::int32_t CollectedCount() const { return Data().CollectedCount; }
    bool IsRewardCompleted(std::int32_t index) const { return index < Data().CompletedCount; }
    bool IsRewardCollected(std::int32_t index) const { return index < Data().CollectedCount; }
    const RewardList& GetRewards() const;
    /// The rewards from collected up to completed - 1, the main reward in the strip's last place once it is reached.
    RewardList GetRewards(std::int32_t completed, std::int32_t collected) const;
    bool HasRewardsToCollect() const;
    bool CanCollectMainReward() const;
    bool IsMainRewardCollected() const;
    Ref<ReceivedRewards> CollectCompletedRewards();
    std::int32_t GetMainRewardPackIndex() const;
    RewardList GetMainRewardsList() const;
    Ref<IReward> GetMainReward() const;
    std::int32_t MainRewardIndex() const { return Data().MainRewardIndex; }
    void SelectMainReward(std::int32_t index);

    // --- The loadout ----------------------------------------------------------------------------------------------

    std::int32_t SlotsCount() const { return 7; }
    std::int32_t RollCount() const;
    Ref<SurvivalEquipConfig> GetEquipBySlot(std::int32_t slot) const;
    Ref<SurvivalEquipConfig> GetEquipById(std::int32_t id) const;
    bool IsEmptySlot(const SurvivalEquipConfig& entry) const;
    /// A new equipment item for each equipment entry of the loadout, in slot order.
    std::vector<Ref<EquipmentItem>> Items() const;
    /// The loadout's pet at the entry's level; none without one.
    Ref<PetItem> Pet() const;

    // --- The trader -----------------------------------------------------------------------------------------------

    Ref<SurvivalEquipConfig> GetRolledEquip(std::int32_t index);
    std::int32_t GetRerollRemainTime() const;
    void RerollMetaEquipByTimeIfNeeded();
    void RerollEquipByTime();
    void ActualizeRollTime();
    void RerollEquip();
    bool EnoughCoinsToBuyEquip(std::int32_t index);
    void BuyEquip(std::int32_t index);
    Ref<ReceivedRewards> SellSlotEquip(std::int32_t slot);
    bool EnoughCoinsToRerollEquip() const;
    void RerollEquipByCoins();
    bool CanBuyAnyRolledEquipBetterThanExisted();

    // --- Profile hooks --------------------------------------------------------------------------------------------

    void GameStart() override;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override { return GetPackPurchaseProducts(); }

protected:
    std::string AnalyticsName() const override { return "Survival"; }
    void OnActivated() override;
    void OnBeforeDeactivated() override;

private:
    void RerollEquipFromPreset(std::int32_t index);
    void RerollEquipRandomly();
    std::int32_t SlotId(std::int32_t slot) const;
    void SendCompensation();

    void MakeAttempts();

    ReplenishingResource _attempts;
    bool _attemptsMade = false;
};

}
