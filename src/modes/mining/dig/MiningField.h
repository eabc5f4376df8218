#pragma once

#include "meta/rewards/cosmetic/MiningToolType.h"
#include "modes/mining/dig/CollectItemTool.h"
#include "modes/mining/dig/MiningCell.h"
#include "modes/mining/dig/QuickMiningAction.h"
#include "modes/mining/dig/QuickMiningMode.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace game {

class AbstractActionsPlayer;
class AbstractCellsProvider;
class IEffectsPlayer;
class ILevelUpdater;
class IRewardsCollector;
class MiningHelper;

/// The rules of the dig-down field: damage turns into destruction, destruction unlocks the cells that border
/// dug-out space, reaching the level row moves the level down, and items are collected from their cells. The real
/// field and the animated field run this same code over strategies of their own: which copy of the cells, when
/// timed actions run, how rewards are collected and how the level moves. All given objects must outlive the field.
class MiningField {
public:
    MiningField(AbstractCellsProvider& cellsProvider, AbstractActionsPlayer& actionsPlayer,
                IRewardsCollector& rewardsCollector, ILevelUpdater& levelUpdater, IEffectsPlayer& effectsPlayer,
                const MiningHelper& helper);
    ~MiningField();
    MiningField(const MiningField&) = delete;
    MiningField& operator=(const MiningField&) = delete;

    /// What destroying one cell or a group of cells would bring (DestroyingConsequences.h).
    struct DestroyingCellConsequences;
    /// One planning step's estimates over this field, single cells cached (DestroyingConsequences.h).
    class DestroyingConsequences;

    /// A step of the planner's path search; smaller by CompareTo is better.
    struct PathNode {
        Vector2Int Position;
        float Cost = 0.0f;     ///< Shovel strokes from the start cell to here.
        float MaxCost = 0.0f;  ///< The most the path may cost for the rewards it collects.
        std::set<Vector2Int> CollectRewards;
        std::set<Vector2Int> LostRewards;
        std::set<Vector2Int> DestroyedCells;
        float DistanceToSkipped = 0.0f;

        /// Negative when this node is better, positive when the other is, 0 when they are equal.
        std::int32_t CompareTo(const PathNode& other) const;
    };

    /// A place where a drill or TNT would help the chosen path.
    struct ToolCandidate {
        Vector2Int Position;
        std::int32_t Score = 0;             ///< Shovel strokes it saves, and rewards it collects off the path.
        std::int32_t ClearCellsOnPath = 0;  ///< The path's running health up to the deepest cell it removes.
    };

    using Path = std::vector<Vector2Int>;

    /// Raised with (x, y) just before a cell of this field changes.
    Event<std::int32_t, std::int32_t> OnBeforeCellChanged;

    std::int32_t TargetLevel() const;
    bool IsCellExists(std::int32_t x, std::int32_t y) const;
    /// Expects an existing column.
    MiningCell& GetCell(std::int32_t x, std::int32_t y) const;

    /// Starts a brand-new field at the configured level, with the window's top row open.
    void LoadStartup();
    void LoadFrom(std::int32_t level);
    void SaveTo(std::int32_t& level) const;

    /// Queues damage due delay seconds after the actions player's current time.
    void EnqueueDamageCell(float delay, std::int32_t x, std::int32_t y, std::int32_t damage);
    void ProcessActions();
    /// Destroys the cell when the damage leaves it below 1 health.
    void DamageCell(std::int32_t x, std::int32_t y, std::int32_t damage);
    /// Empties the cell, opens what borders it, moves the level and collects its item.
    void DestroyCell(std::int32_t x, std::int32_t y);
    /// Takes the item out of its cell, then fires its dynamite box and grants its reward, whether or not the cell is
    /// unlocked.
    void CollectItem(std::int32_t x, std::int32_t y);
    /// Unlocks every empty cell connected to the start through empty unlocked cells, and the ring around them.
    void CheckUnlockedCells(std::int32_t startX, std::int32_t startY);
    /// Moves the level down for as long as the level row holds an unlocked empty cell.
    void CheckLevelChanged();
    /// Collects the items lying in the unlocked empty cells of the window's top row, left to right.
    void CollectTopRewardsBeforeChangeLevel();

    /// The tool an item fires when collected: the dynamite box for its item, else none.
    AbstractMiningTool* GetItemTool(const MiningItemConfig* item) const;
    bool IsDestroyingCellProduceReward(std::int32_t x, std::int32_t y) const;
    /// A blast reaches the cell: it exists and is not indestructible. Locked and empty cells count.
    bool CanCellBeAffected(std::int32_t x, std::int32_t y) const;
    /// Left, right, above, below.
    static std::vector<Vector2Int> GetNeighbourPositions(std::int32_t x, std::int32_t y);

    /// The quick-mining planner: an item in reach to collect, else the first step toward the shallowest reward
    /// worth its cost, with the shovel, a drill or TNT. Reads cells only; rows may be generated as it looks deeper.
    QuickMiningAction GetQuickMiningNextAction(QuickMiningMode mode, const std::set<MiningToolType>& enabledTools);
    /// The best path to a reward of the row: the unlocked cell to dig first, then on to the start cell. The starts of
    /// the row are added to the skipped starts.
    std::optional<Path> FindBestActionForRow(std::int32_t highestRewardsRow, std::int32_t topRow,
                                             std::set<Vector2Int>& skippedStarts, QuickMiningMode mode);
    QuickMiningAction ChooseBestQuickMiningAction(const Path& path, const std::set<MiningToolType>& enabledTools,
                                                  std::int32_t highestRewardsRow);
    /// The best place for the tool to help the path; ties are broken at random.
    std::optional<ToolCandidate> FindBestToolCandidate(const AbstractMiningTool& tool,
                                                       const std::map<Vector2Int, float>& pathHealth,
                                                       DestroyingConsequences& context);
    /// The sum of the rewards' cost limits for the mode.
    float GetMaxCostForQuickRewards(const std::set<Vector2Int>& rewards, QuickMiningMode mode) const;

    AbstractCellsProvider& CellsProvider() const { return _cellsProvider; }
    AbstractActionsPlayer& ActionsPlayer() const { return _actionsPlayer; }
    IRewardsCollector& RewardsCollector() const { return _rewardsCollector; }
    IEffectsPlayer& EffectsPlayer() const { return _effectsPlayer; }
    ILevelUpdater& LevelUpdater() const { return _levelUpdater; }
    const MiningHelper& Helper() const { return _helper; }
    CollectItemTool& GetCollectItemTool() { return _collectItemTool; }
    const CollectItemTool& GetCollectItemTool() const { return _collectItemTool; }
    /// The field's own tools, made with it.
    AbstractMiningTool* DynamiteBoxTool() const { return _dynamiteBoxTool.get(); }
    AbstractMiningTool* ShovelTool() const { return _shovelTool.get(); }
    AbstractMiningTool* DrillTool() const { return _drillTool.get(); }
    AbstractMiningTool* TntTool() const { return _tntTool.get(); }

private:
    AbstractCellsProvider& _cellsProvider;
    AbstractActionsPlayer& _actionsPlayer;
    IRewardsCollector& _rewardsCollector;
    ILevelUpdater& _levelUpdater;
    IEffectsPlayer& _effectsPlayer;
    const MiningHelper& _helper;
    CollectItemTool _collectItemTool;
    std::unique_ptr<AbstractMiningTool> _dynamiteBoxTool;
    std::unique_ptr<AbstractMiningTool> _shovelTool;
    std::unique_ptr<AbstractMiningTool> _drillTool;
    std::unique_ptr<AbstractMiningTool> _tntTool;

    bool IsLevelRowOpen() const;
    /// Takes the level back to the deepest one whose window shows a way on, when the window holds nothing to act on.
    void StepBackToWayOn();
    /// Whether the window of that level holds an unlocked cell of sand or stone.
    bool CanDigInWindow(std::int32_t level) const;
    bool CanDigCell(std::int32_t x, std::int32_t y) const;
    bool IsOpenSpace(std::int32_t x, std::int32_t y) const;
    std::optional<QuickMiningAction> FindItemInReach() const;
    /// The move when no reward within the search depth can be reached: a shovel stroke as deep as possible.
    QuickMiningAction DigDeeperAction() const;
    float GetQuickRewardLimit(Vector2Int reward, QuickMiningMode mode) const;
    float GetDistanceToSkipped(Vector2Int position, const std::set<Vector2Int>& skippedStarts) const;
};

}
