#pragma once

#include "engine/object/OrderedMap.h"
#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/heroes/EquipmentClass.h"
#include "meta/profile/IModeComponent.h"
#include "meta/rewards/kinds/IEventCoinsHolder.h"
#include "modes/maze/state/MazeCell.h"
#include "modes/maze/state/MazeCollectEntityType.h"
#include "modes/maze/state/MazeConfig.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game {

class EquipmentItem;
class EquipmentItemConfig;
class MazeQuestConfig;
class ReceivedRewards;
enum class PriceConsumeType;

/// The maze event as the profile keeps it: the coins, the hero's maze level and equipment, one record per arena of the
/// launch's group, the quests taken and the counts of what was collected. The maze scene reads and writes it directly
/// and at once, so that leaving the scene at any moment loses nothing. A launch's end mails the coins left as gems.
class MazeComponent final : public EventActiveByTimeComponent<MazeComponent, MazeConfig>,
                            public IModeComponent,
                            public EventCoinsOfConfig<MazeComponent> {
public:
    /// Saved under "Maze", after the fields that every timed event saves.
    class Model final : public EventActiveByTimeModel {
    public:
        /// What the maze remembers of one arena.
        struct ArenaData {
            bool Initialized = false;  ///< The hero was placed on the arena's start once.
            MazeCell HeroPosition;
            std::int32_t HeroFacing = 1;                         ///< 1 right, -1 left.
            std::set<Vector2Int> VisitedCells;                   ///< Their object was beaten, taken or opened.
            std::set<Vector2Int> RevealedStashCells;             ///< Their hidden stash or second state shows.
            OrderedMap<Vector2Int, std::int32_t> ChainProgress;  ///< The step of the chain spawner on a cell.
            std::vector<MazeCell> VisitedCellsSerialized;
            std::vector<MazeCell> RevealedStashCellsSerialized;
            std::vector<MazeCell> ChainProgressKeysSerialized;
            std::vector<std::int32_t> ChainProgressValuesSerialized;

            void BeforeWrite();
            void AfterRead();
        };

        /// A quest taken; what its index and value mean belongs to the quests.
        struct QuestData {
            std::int32_t ObjectiveIndex = 0;
            std::int32_t ProgressValue = 0;
            std::int32_t GiverArenaIndex = -1;  ///< -1: no giver stands in an arena.
            MazeCell GiverCell;
            bool CompleteWithoutReturn = false;

            void ClearProgress() { ProgressValue = 0; }
        };

        /// The best item picked up in an equipment class, and the levels it brought.
        struct EquipData {
            Ref<EquipmentItem> Item;
            std::int32_t Level = 0;
        };

        std::int32_t Coins = 0;
        std::int32_t ArenaIndex = 0;  ///< Within the launch's group.
        std::int32_t HeroLevel = 0;   ///< 0 until the scene first opens.
        OrderedMap<EquipmentClass, EquipData> HeroEquip;
        std::vector<ArenaData> Arenas;  ///< One a name of the group, in order.
        std::int32_t InAppCoins = 0;    ///< Bought with real money this launch.
        OrderedMap<std::int32_t, QuestData> Quests;
        OrderedMap<std::int32_t, std::int32_t> CollectedEntities;  ///< By MazeCollectEntityType.
        std::vector<std::int32_t> HeroEquipKeys;                   ///< EquipmentClass values.
        std::vector<EquipData> HeroEquipValues;
        std::vector<std::int32_t> QuestsKeysSerialized;
        std::vector<QuestData> QuestsValuesSerialized;
        std::vector<std::int32_t> CollectedEntitiesKeysSerialized;
        std::vector<std::int32_t> CollectedEntitiesValuesSerialized;

        void BeforeWrite();
        void AfterRead();
    };

    /// Coins added while the maze scene was closed and not yet shown on the main screen. Not saved.
    std::int32_t NotSeenCoins = 0;

    /// The maze of the current player; none while no profile is loaded.
    static MazeComponent* Current();

    // --- Lifecycle ------------------------------------------------------------------------------------------------

    void GameStart() override;
    /// The maze scene is left: its coins count as seen. Starting and finishing launches is left to the maze's button.
    void BeforeMainMenuLoaded() override;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;
    /// The maze scene is about to load: the launch is held open until it closes.
    void OnMazeOpened();
    /// Game loads the scene: the same as OnMazeOpened.
    void OnModeOpened() override;

    // --- Coins and level-ups --------------------------------------------------------------------------------------

    std::int32_t Coins() const { return Data().Coins; }
    std::int32_t InAppCoins() const { return Data().InAppCoins; }
    void MarkCoinsSeen() { NotSeenCoins = 0; }
    /// With the maze scene closed the coins also count as not seen.
    void AddCoins(std::int32_t amount) override;
    /// The smaller of the coins and the most a press may buy.
    std::int32_t GetMaxLevelUpsForCoins() const;
    /// Spends a coin a level for as many levels as a press may buy, and returns them; 0 and nothing spent without
    /// coins.
    std::int32_t SpendLevelUps();
    /// Counts the maze coins of a real-money purchase.
    void CountInAppCoins(PriceConsumeType consumeType, ReceivedRewards& receivedRewards);

    // --- Arena group and arena ------------------------------------------------------------------------------------

    /// The launch's number modulo the number of groups, counting a negative number as its absolute value.
    std::int32_t ArenasGroupIndex() const;
    /// None without groups.
    const MazeConfig::ArenasGroup* ArenasGroup() const;
    std::int32_t ArenasCount() const;
    /// The name at the saved index, clamped into the group; empty for an empty group.
    std::string ArenaTemplateName() const;
    std::int32_t ArenaIndex() const { return Data().ArenaIndex; }
    /// Clamped into the group.
    void SetArenaIndex(std::int32_t index);
    bool HasNextArena() const;
    bool HasPrevArena() const;

    // --- The current arena ----------------------------------------------------------------------------------------

    bool IsArenaInitialized() const;
    void MarkArenaInitialized();
    Vector2Int HeroPosition() const;
    void SetHeroPosition(Vector2Int cell);
    std::int32_t HeroFacing() const;
    /// Keeps -1 for a negative facing, else 1.
    void SetHeroFacing(std::int32_t facing);
    bool IsCellVisited(Vector2Int cell) const;
    void MarkCellVisited(Vector2Int cell);
    bool IsStashRevealed(Vector2Int cell) const;
    void MarkStashRevealed(Vector2Int cell);
    /// 0 when no step is saved.
    std::int32_t GetChainProgress(Vector2Int cell) const;
    void SetChainProgress(Vector2Int cell, std::int32_t step);
    void ClearChainProgress(Vector2Int cell);

    // --- Any arena of the group: an index without record answers false and changes nothing -------------------------

    bool IsCellVisited(std::int32_t arenaIndex, Vector2Int cell) const;
    bool IsStashRevealed(std::int32_t arenaIndex, Vector2Int cell) const;
    void MarkStashRevealed(std::int32_t arenaIndex, Vector2Int cell);
    bool IsArenaVisited(std::int32_t arenaIndex) const;

    // --- Hero -----------------------------------------------------------------------------------------------------

    std::int32_t HeroLevel() const { return Data().HeroLevel; }
    /// Also the score of the maze's leaderboard.
    void SetHeroLevel(std::int32_t level);
    const OrderedMap<EquipmentClass, Model::EquipData>& HeroEquip() const { return Data().HeroEquip; }
    /// Nothing of the item's class is worn, or what is worn brought fewer levels.
    bool IsBetterEquipment(const EquipmentItemConfig& itemConfig, std::int32_t level) const;
    /// A new item of the configuration in the slot the player's equipment prefers, replacing its class's entry.
    void EquipItem(const Ref<EquipmentItemConfig>& itemConfig, std::int32_t level);

    // --- Rewards --------------------------------------------------------------------------------------------------

    /// Granted with validation under the source "Maze".
    Ref<ReceivedRewards> CollectRewards(const Ref<IReward>& reward);
    Ref<ReceivedRewards> CollectRewards(const RewardList& rewards);

    // --- Quests ---------------------------------------------------------------------------------------------------

    bool HasQuestConfig(std::int32_t questId) const;
    /// None for an unknown id.
    Ref<MazeQuestConfig> GetQuestConfig(std::int32_t questId) const;
    /// Every quest taken this launch, completed ones too, in the order they were taken.
    std::vector<std::int32_t> GetActiveQuests() const;
    bool IsQuestStarted(std::int32_t questId) const;
    /// Replaces an earlier record of the quest.
    void StartQuest(std::int32_t questId, std::int32_t giverArenaIndex, Vector2Int giverCell,
                    bool completeWithoutReturn);
    /// (-1, (0, 0)) for a quest not taken.
    std::pair<std::int32_t, Vector2Int> GetQuestGiver(std::int32_t questId) const;
    std::int32_t GetQuestObjectiveIndex(std::int32_t questId) const;
    std::int32_t GetQuestProgressValue(std::int32_t questId) const;
    void SetQuestProgressValue(std::int32_t questId, std::int32_t value);
    bool IsQuestCompleteWithoutReturn(std::int32_t questId) const;
    /// The next objective, from no progress.
    void CompleteQuestObjective(std::int32_t questId);

    // --- Collected entities ---------------------------------------------------------------------------------------

    void CollectEntity(MazeCollectEntityType entity);
    std::int32_t GetCollectedCount(MazeCollectEntityType entity) const;

protected:
    std::string AnalyticsName() const override { return "Maze"; }
    /// A fresh launch: the start coins, a record per arena and the default equipment.
    void OnActivated() override;
    /// The launch ends: the coins left go out as gems by mail.
    void OnBeforeDeactivated() override;

private:
    Model::ArenaData* CurrentArena();
    const Model::ArenaData* CurrentArena() const;
    const Model::ArenaData* ArenaAt(std::int32_t arenaIndex) const;
    Model::ArenaData* ArenaAt(std::int32_t arenaIndex);
    const Model::QuestData* FindQuest(std::int32_t questId, const char* failure) const;
    void RebuildQuestConfigs();
    void SendCompensation();

    /// Every quest configuration of the maze by its id, rebuilt at game start.
    OrderedMap<std::int32_t, Ref<MazeQuestConfig>> QuestConfigsById;
};

}
