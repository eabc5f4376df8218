#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/OrderedMap.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/profile/IActiveDayComponent.h"
#include "meta/profile/IModeComponent.h"
#include "meta/rewards/kinds/IEventCoinsHolder.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game {

class ReceivedRewards;
class VirusLabFlagConfig;
class VirusLabPartBattlePass;
class VirusLabSkillConfig;
enum class PriceConsumeType;

/// The virus-lab event as the profile keeps it: the whole state of the mode, so that the lab's world is rebuilt from it
/// whenever its scene loads. A run is one activation of the timed event: activation starts a fresh model with a map and
/// the start coins; deactivation mails the coins left and the pass rewards not collected, and takes the coins away.
/// Operations that change the state write it at once; the profile's own saving takes it to storage.
class VirusLabComponent final : public EventActiveByTimeComponent<VirusLabComponent, VirusLabConfig>,
                                public IModeComponent,
                                public EventCoinsOfConfig<VirusLabComponent>,
                                public IActiveDayComponent {
public:
    /// The event's own battle pass in this run.
    struct BattlePassModel {
        bool Unlocked = false;
        std::int32_t Genes = 0;
        std::int32_t Level = 0;
        std::int32_t MarkedEnemies = 0;
        std::int32_t NextMarkTime = 0;  ///< 0 before the first refill.
        std::vector<std::int32_t> GeneTimes;
        bool HasPass = false;
        bool HasPass2 = false;
        std::vector<std::int32_t> Free;  ///< One-based levels collected.
        std::vector<std::int32_t> Prem;
        std::vector<std::int32_t> Prem2;
        std::int32_t ExtraCollectedCount = 0;
        bool SaleViewed = false;
        BattlePassComponent::SaleStatus Sale = BattlePassComponent::SaleStatus::None;
    };

    /// Saved under "VirusLab", after the fields that every timed event saves. Maps and sets live in memory only; each
    /// is flattened into its saved list before a write and rebuilt from it after a read, a later duplicate key winning.
    class Model final : public EventActiveByTimeModel {
    public:
        struct SkillLevelEntry {
            std::int32_t Id = 0;  ///< The skill's id.
            std::int32_t Level = 0;
        };

        struct SpawnPointKillsEntry {
            std::int32_t Id = 0;  ///< The spawn point's id.
            std::int32_t Count = 0;
        };

        struct QuestItemsEntry {
            std::int32_t Id = 0;  ///< The quest item's id.
            std::int32_t Count = 0;
        };

        struct SavedPositionEntry {
            std::int32_t Id = 0;
            Vector2 Position;
        };

        /// One quest item lying in the world; the scene keeps the record of each drop it placed.
        class DroppedQuestItem final : public virtual Object {
        public:
            std::int32_t ItemId = 0;
        };

        class FarmModel final : public virtual Object {
        public:
            std::int32_t Id = 0;
            std::int32_t Level = 0;
            std::int32_t IncomeLevel = 0;
            std::int32_t CapacityLevel = 0;
            float Accumulated = 0.0f;    ///< Cash produced and not collected, as of the last settlement.
            std::int32_t Timestamp = 0;  ///< Of the last settlement; 0 or less: production has not started.
            std::int32_t FullTime = 0;   ///< When the farm becomes full; 0 when it has no income.
        };

        class QuestModel final : public virtual Object {
        public:
            std::int32_t Id = 0;
            std::int32_t TakenTime = 0;
            std::int32_t ObjectiveIndex = 0;          ///< Of the current objective.
            std::vector<std::int32_t> ProgressSlots;  ///< Of the current objective, by slot.
        };

        class RandomQuestsModel final : public virtual Object {
        public:
            std::int32_t TagId = 0;
            std::int32_t QuestId = 0;      ///< Offered now; 0 for none.
            std::int32_t LastQuestId = 0;  ///< The last completed.
            std::int32_t Timestamp = 0;    ///< Of the last completion.
            std::int32_t Count = 0;        ///< Quests the group has offered.
        };

        class SpawnPointRespawn final : public virtual Object {
        public:
            std::int32_t PointId = 0;
            std::int32_t Count = -1;  ///< Enemies alive when last saved; negative: nothing saved.
            std::int32_t Timestamp = 0;
        };

        class ProducedQuestItem final : public virtual Object {
        public:
            std::int32_t PointId = 0;  ///< 0: the level's global quest items.
            std::int32_t ItemId = 0;
            std::int32_t Count = 0;   ///< Dropped by a one-time point in this run.
            std::int32_t Ready = -1;  ///< Out on enemies or ready when last saved; negative: nothing saved.
            std::int32_t Timestamp = 0;
        };

        BattlePassModel BattlePass;
        bool Started = false;  ///< The start analytics event of this run went out.
        std::string LandscapeName;
        std::int32_t Coins = 0;
        std::int32_t FloorCoins = 0;  ///< Dropped in the world and not picked up.
        std::int32_t InAppCoins = 0;
        std::int32_t SpentCoins = 0;
        std::int32_t Cash = 0;  ///< Deposited at the base.
        std::int32_t SpentCash = 0;
        std::int32_t InventoryCash = 0;  ///< Carried and not deposited.
        std::int32_t InventoryWeight = 0;
        bool HasHeroPosition = false;
        Vector2 HeroPosition;
        std::int32_t HeroPositionTimestamp = 0;
        bool HasHeroHealth = false;
        float HeroHealth = 0.0f;
        std::int32_t CashStar = 0;
        std::int32_t CoinsStar = 0;
        std::int32_t CashUpgrades = 0;
        std::int32_t CoinsUpgrades = 0;
        OrderedMap<std::int32_t, std::int32_t> SkillLevels;
        std::vector<SkillLevelEntry> SkillLevelsSerialized;
        OrderedMap<std::int32_t, Ref<FarmModel>> Farms;
        std::vector<Ref<FarmModel>> FarmsSerialized;
        std::set<std::int32_t> OpenedChests;
        std::vector<std::int32_t> OpenedChestsSerialized;
        std::set<std::int32_t> Flags;
        std::vector<std::int32_t> FlagsSerialized;
        std::set<std::int32_t> DoneOnceActions;
        std::vector<std::int32_t> DoneOnceActionsSerialized;
        std::vector<std::int32_t> PendingCutscenes;  ///< In the order queued, without repeats.
        std::vector<std::int32_t> FlyingKillTimes;   ///< Oldest first.
        std::string SaveSnapshot;  ///< The model as JSON while a save-locking cutscene runs; else empty.
        OrderedMap<std::int32_t, Ref<QuestModel>> Quests;
        std::vector<Ref<QuestModel>> QuestsSerialized;
        OrderedMap<std::int32_t, std::int32_t> SpawnPointKills;
        std::vector<SpawnPointKillsEntry> SpawnPointKillsSerialized;
        OrderedMap<std::int32_t, Vector2> SavedPositions;  ///< By tag id.
        std::vector<SavedPositionEntry> SavedPositionsSerialized;
        OrderedMap<std::int32_t, Ref<RandomQuestsModel>> RandomQuests;  ///< By the group's tag id.
        std::vector<Ref<RandomQuestsModel>> RandomQuestsSerialized;
        OrderedMap<std::int32_t, Vector2> SpawnedChests;  ///< By spawn point id.
        std::vector<SavedPositionEntry> SpawnedChestsSerialized;
        OrderedMap<std::int32_t, Ref<SpawnPointRespawn>> SpawnPointRespawns;
        std::vector<Ref<SpawnPointRespawn>> SpawnPointRespawnsSerialized;
        OrderedMap<std::int32_t, std::int32_t> QuestItems;  ///< Held, by item id.
        std::vector<QuestItemsEntry> QuestItemsSerialized;
        OrderedMap<std::int32_t, std::int32_t> CollectedQuestItems;  ///< Ever collected this run.
        std::vector<QuestItemsEntry> CollectedQuestItemsSerialized;
        std::set<std::int32_t> CollectedQuestItemPoints;
        std::vector<std::int32_t> CollectedQuestItemPointsSerialized;
        std::vector<Ref<DroppedQuestItem>> DroppedQuestItems;
        OrderedMap<std::pair<std::int32_t, std::int32_t>, Ref<ProducedQuestItem>> ProducedQuestItems;
        std::vector<Ref<ProducedQuestItem>> ProducedQuestItemsSerialized;

        /// Flattens every map and set into its saved list.
        void BeforeWrite();
        /// Rebuilds every map and set from its saved list.
        void AfterRead();
    };

    /// The run's pass state before the one that replaced it.
    struct PrevBattlePassData {
        std::int32_t ActivatedNum = 0;
        bool HasPass = false;  ///< A premium track was bought.
    };

    /// Coins added while the scene is closed, for the main screen to announce. Not saved.
    std::int32_t NotSeenCoins = 0;
    PrevBattlePassData SavedPrevBattlePass;
    bool HasSavedPrevBattlePass = false;

    Event<> OnCashChanged;
    Event<> OnCoinsChanged;
    Event<> OnFarmChanged;
    Event<> OnShopChanged;
    Event<> OnQuestItemsChanged;
    Event<> OnFlagsChanged;
    Event<> OnBattlePassChanged;
    Event<> OnHeroLevelChanged;

    VirusLabComponent();
    ~VirusLabComponent() override;

    /// The event of the current player; none while no profile is loaded.
    static VirusLabComponent* Current();

    // --- Profile hooks --------------------------------------------------------------------------------------------

    void GameStart() override;
    /// Before the main menu shows, also when the scene is left: the scene is closed and the run may end or begin.
    void BeforeMainMenuLoaded() override;
    /// The pass's product first, then the packs', for purchases to complete.
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;
    /// A new active day: the pass's sale counts as not seen.
    void UpdateActiveDay() override;

    // --- Opening and closing --------------------------------------------------------------------------------------

    /// The scene is about to load: the run is held open until it closes.
    void OnPopupOpened();
    /// Game loads the scene: the same as OnPopupOpened.
    void OnModeOpened() override;
    void OnPopupClosed();
    /// "VirusLabStart", once a run.
    void TrySendStartAnalytics();
    void MarkCoinsSeen() { NotSeenCoins = 0; }

    // --- Coins ----------------------------------------------------------------------------------------------------

    std::int32_t Coins() const { return Data().Coins; }
    std::int32_t InAppCoins() const { return Data().InAppCoins; }
    std::int32_t SpentCoins() const { return Data().SpentCoins; }
    std::int32_t FloorCoins() const { return Data().FloorCoins; }
    void AddCoins(std::int32_t amount) override;
    void SetCoins(std::int32_t amount);
    /// False, and nothing changes, for an amount below 1 or above the balance.
    bool SpendCoins(std::int32_t amount);
    /// A coin drop was made in the world.
    void AddFloorCoins(std::int32_t amount);
    /// The hero picked up a coin drop.
    void CollectFloorCoins(std::int32_t amount);
    /// Credits the coins still lying in the world.
    void CollectAllFloorCoins();
    /// Counts the coins of a real-money purchase.
    void CountInAppCoins(PriceConsumeType consumeType, ReceivedRewards& receivedRewards);

    // --- Cash and inventory ---------------------------------------------------------------------------------------

    std::int32_t Cash() const { return Data().Cash; }
    std::int32_t SpentCash() const { return Data().SpentCash; }
    std::int32_t InventoryCash() const { return Data().InventoryCash; }
    std::int32_t InventoryWeight() const { return Data().InventoryWeight; }
    /// Nothing for an amount below 1.
    void AddCash(std::int32_t amount);
    /// False, and nothing changes, for an amount below 1 or above the balance.
    bool SpendCash(std::int32_t amount);
    /// Raises nothing: the inventory raises its own event.
    void SetInventory(std::int32_t cash, std::int32_t weight);

    // --- Hero position and health ---------------------------------------------------------------------------------

    bool HasHeroPosition() const { return Data().HasHeroPosition; }
    Vector2 HeroPosition() const { return Data().HeroPosition; }
    bool HasHeroHealth() const { return Data().HasHeroHealth; }
    float HeroHealth() const { return Data().HeroHealth; }
    /// Stamped with now.
    void SaveHeroPosition(Vector2 position);
    void SaveHeroHealth(float health);
    /// A saved position at least ReturnToBaseMinutes old.
    bool IsHeroPositionExpired() const;
    /// Now, in seconds of the trusted clock.
    std::int32_t Timestamp() const;

    // --- Map, prologue and flags ----------------------------------------------------------------------------------

    const std::string& LandscapeName() const { return Data().LandscapeName; }
    /// The configured map of the saved landscape name; none when no map has it.
    const VirusLabConfig::Map* GetMap() const;
    Ref<Sprite> GetBanner() const;
    Ref<Sprite> GetCashIcon() const;
    std::string GetFarmTitle() const;
    /// Clamped into the map's icons; none without icons.
    Ref<Sprite> GetFarmIcon(std::int32_t farmLevel) const;
    bool HasPrologue() const;
    bool IsPrologueFinished() const;
    bool IsPrologue() const;
    /// The prologue's landscape while it runs, else the map's.
    std::string GetLandscapeToLoad() const;
    /// Forgets the saved hero and sets the map's prologue flag.
    void FinishPrologue();
    bool HasFlag(const VirusLabFlagConfig& flag) const;
    /// Raises OnFlagsChanged only for a flag that was not set.
    void SetFlag(const VirusLabFlagConfig& flag);

    // --- Save snapshot --------------------------------------------------------------------------------------------

    /// Keeps the model as it is now, unless a snapshot is kept already.
    void LockSave();
    void UnlockSave();
    /// Restores the kept snapshot, keeping the pending cutscenes; nothing without one.
    void RollbackSave();

    // --- Battle pass ----------------------------------------------------------------------------------------------

    /// Made on first use over this run's model.
    VirusLabPartBattlePass& BattlePass();
    BattlePassModel& BattlePassData() { return Data().BattlePass; }
    void NotifyBattlePassChanged();

    // --- Shop progression and hero level --------------------------------------------------------------------------

    std::int32_t CashStar() const { return Data().CashStar; }
    std::int32_t CoinsStar() const { return Data().CoinsStar; }
    std::int32_t CashUpgrades() const { return Data().CashUpgrades; }
    std::int32_t CoinsUpgrades() const { return Data().CoinsUpgrades; }
    std::int32_t GetSkillLevel(const VirusLabSkillConfig* skill) const;
    std::int32_t GetSkillUpgradePrice(const VirusLabSkillConfig* skill) const;
    std::int32_t GetSkillMaxLevel(const VirusLabSkillConfig* skill, std::int32_t star) const;
    bool IsSkillUnlocked(const VirusLabSkillConfig* skill, std::int32_t star) const;
    bool IsSkillMax(const VirusLabSkillConfig* skill, std::int32_t star) const;
    std::int32_t GetSkillMaxTotalLevel(const VirusLabSkillConfig* skill) const;
    /// The first star whose cap is above the level; the number of stars when none is.
    std::int32_t GetSkillNextUpgradeAtStar(const VirusLabSkillConfig* skill, std::int32_t level) const;
    bool CanUpgradeCashSkill(const VirusLabSkillConfig* skill) const;
    bool CanUpgradeCoinsSkill(const VirusLabSkillConfig* skill) const;
    /// Neither checks nor charges: the shop does both first.
    void UpgradeCashSkill(const VirusLabSkillConfig* skill);
    void UpgradeCoinsSkill(const VirusLabSkillConfig* skill);
    std::int32_t GetCashUpgradedCount() const;
    std::int32_t GetCashMaxCount() const;
    std::int32_t CashStarUpgradePrice() const;
    bool CanUpgradeCashStar() const;
    /// Neither checks nor charges.
    void UpgradeCashStar();
    std::int32_t GetCoinsUpgradedCount() const;
    std::int32_t GetCoinsMaxCount() const;
    std::int32_t CoinsStarUpgradePrice() const;
    bool CanUpgradeCoinsStar() const;
    void UpgradeCoinsStar();
    bool CanUpgradeAnyCashSkill() const;
    bool CanUpgradeAnyCoinsSkill() const;
    bool CanUpgradeAnything() const;
    static bool CanUpgradeAnySkill(const std::vector<Ref<VirusLabSkillConfig>>& skills,
                                   const std::function<bool(const VirusLabSkillConfig*)>& predicate);
    std::int32_t HeroLevel() const;
    /// Reports a changed level to the leaderboard and raises OnHeroLevelChanged.
    void NotifyHeroLevelChanged(std::int32_t previousLevel);
    /// For developers: both shops to their end, charging nothing.
    void CheatMaxShops();

    // --- World-state records: farms -------------------------------------------------------------------------------

    /// Made with the id on the first read.
    Model::FarmModel& GetFarm(std::int32_t id);
    std::int32_t GetFarmLevel(std::int32_t id);
    std::int32_t GetFarmIncomeLevel(std::int32_t id);
    std::int32_t GetFarmCapacityLevel(std::int32_t id);
    float GetFarmAccumulated(std::int32_t id);
    std::int32_t GetFarmTimestamp(std::int32_t id);
    void SaveFarmAccrual(std::int32_t id, float accumulated, std::int32_t timestamp);
    void SaveFarmFullTime(std::int32_t id, std::int32_t fullTime);
    /// Neither checks nor charges: the farm pays first.
    void UpgradeFarmLevel(std::int32_t id);
    void UpgradeFarmIncomeLevel(std::int32_t id);
    void UpgradeFarmCapacityLevel(std::int32_t id);
    bool HasFullFarm() const;

    // --- Chests, once-actions, pending cutscenes, flying kills ----------------------------------------------------

    bool IsChestOpened(std::int32_t id) const;
    void MarkChestOpened(std::int32_t id);
    bool IsOnceActionDone(std::int32_t onceId) const;
    void MarkOnceActionDone(std::int32_t onceId);
    const std::vector<std::int32_t>& PendingCutscenes() const { return Data().PendingCutscenes; }
    /// Once: an id already queued is not queued again.
    void AddPendingCutscene(std::int32_t cutsceneId);
    void RemovePendingCutscene(std::int32_t cutsceneId);
    void AddFlyingKill();
    /// Forgets the kills older than the window, then counts those left.
    std::int32_t GetFlyingKillsInWindow(std::int32_t windowSeconds);

    // --- Quests and random quests ---------------------------------------------------------------------------------

    bool IsQuestTaken(std::int32_t id) const;
    /// Made on the first read, which takes the quest.
    Model::QuestModel& GetQuest(std::int32_t id);
    void TakeQuest(std::int32_t id);
    std::int32_t GetQuestTakenTime(std::int32_t id) const;
    std::int32_t GetQuestObjectiveIndex(std::int32_t id) const;
    std::int32_t GetQuestProgress(std::int32_t id, std::int32_t slot) const;
    void SetQuestProgress(std::int32_t id, std::int32_t slot, std::int32_t value);
    void ClearQuestProgress(std::int32_t id);
    void CompleteQuestObjective(std::int32_t id);
    /// The quest is no longer taken.
    void ResetQuest(std::int32_t id);
    Model::RandomQuestsModel& GetRandomQuests(std::int32_t tagId);
    std::int32_t GetRandomQuestId(std::int32_t tagId) const;
    std::int32_t GetLastRandomQuestId(std::int32_t tagId) const;
    std::int32_t GetRandomQuestTime(std::int32_t tagId) const;
    std::int32_t GetRandomQuestCount(std::int32_t tagId) const;
    void SetRandomQuest(std::int32_t tagId, std::int32_t questId);
    void CompleteRandomQuest(std::int32_t tagId);

    // --- Saved positions and spawn points -------------------------------------------------------------------------

    void SavePosition(std::int32_t id, Vector2 position);
    std::optional<Vector2> TryGetPosition(std::int32_t id) const;
    std::int32_t GetSpawnPointKills(std::int32_t id) const;
    void AddSpawnPointKill(std::int32_t id);
    void SaveSpawnPointRespawn(std::int32_t id, std::int32_t count, std::int32_t timestamp);
    /// (count, timestamp); none without a record or with a negative count.
    std::optional<std::pair<std::int32_t, std::int32_t>> TryGetSpawnPointRespawn(std::int32_t id) const;
    void SaveSpawnedChest(std::int32_t pointId, Vector2 position);
    std::optional<Vector2> TryGetSpawnedChest(std::int32_t pointId) const;
    void RemoveSpawnedChest(std::int32_t pointId);

    // --- Quest items ----------------------------------------------------------------------------------------------

    std::int32_t GetQuestItemCount(std::int32_t id) const;
    std::int32_t GetCollectedQuestItemCount(std::int32_t id) const;
    void AddQuestItem(std::int32_t id);
    /// Never below 0 held.
    void SpendQuestItems(std::int32_t id, std::int32_t count);
    bool IsQuestItemPointCollected(std::int32_t id) const;
    void MarkQuestItemPointCollected(std::int32_t id);
    const std::vector<Ref<Model::DroppedQuestItem>>& DroppedQuestItems() const { return Data().DroppedQuestItems; }
    Ref<Model::DroppedQuestItem> AddDroppedQuestItem(std::int32_t itemId);
    /// By identity.
    void RemoveDroppedQuestItem(const Model::DroppedQuestItem& record);
    void ClearDroppedQuestItems();
    /// Made on the first read.
    Model::ProducedQuestItem& GetProducedQuestItem(std::int32_t pointId, std::int32_t itemId);
    void AddProducedQuestItem(std::int32_t pointId, std::int32_t itemId);
    std::int32_t GetProducedQuestItemCount(std::int32_t pointId, std::int32_t itemId) const;
    void SaveQuestItemRegen(std::int32_t pointId, std::int32_t itemId, std::int32_t ready, std::int32_t timestamp);
    /// (ready, timestamp); none without a record or with a negative ready.
    std::optional<std::pair<std::int32_t, std::int32_t>> TryGetQuestItemRegen(std::int32_t pointId,
                                                                              std::int32_t itemId) const;

protected:
    std::string AnalyticsName() const override { return "VirusLab"; }
    /// A fresh run: a map, the start coins, a pass with or without its sale.
    void OnActivated() override;
    /// The run ends: the coins and the pass rewards left go out by mail, and the coins go.
    void OnBeforeDeactivated() override;

private:
    void RestorePrevBattlePass();
    void CapturePrevBattlePass();
    void ChooseMap();
    void SendCompensation();
    /// Every skill to its cap at the shop's star, then the next star, until the last star.
    void CheatMaxShop(const std::vector<Ref<VirusLabSkillConfig>>& skills,
                      const std::vector<VirusLabConfig::StageUpgrade>& stars,
                      const std::function<std::int32_t()>& currentStar,
                      const std::function<void(const VirusLabSkillConfig*)>& upgradeSkill,
                      const std::function<void()>& upgradeStar);
    void SubscribeInAppCoins();
    void UnsubscribeInAppCoins();
    Model::SpawnPointRespawn& GetSpawnPointRespawn(std::int32_t id);
    const Model::FarmModel* FindFarm(std::int32_t id) const;
    const Model::QuestModel* FindQuest(std::int32_t id) const;
    const Model::RandomQuestsModel* FindRandomQuests(std::int32_t id) const;

    Ref<VirusLabPartBattlePass> BattlePassLogic;
};

}
