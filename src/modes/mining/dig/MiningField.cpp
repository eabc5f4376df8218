/*
 * Applies the digging rules to cells, level and rewards that are reached through the strategies
 * given to the constructor. Damage that uses up a cell's health empties it; the opening then
 * spreads to its neighbours, the level is checked, and the cell's item is collected last.
 * Collecting may fire a box or move the level, so these methods can re-enter one another and
 * re-read the cells instead of trusting earlier checks. OnBeforeCellChanged goes out before a
 * destruction, a lasting hit, an item's removal or a spread unlock, while the old state can still
 * be read.
 */
#include "modes/mining/dig/MiningField.h"

#include "meta/rewards/IReward.h"
#include "modes/mining/dig/AbstractActionsPlayer.h"
#include "modes/mining/dig/AbstractCellsProvider.h"
#include "modes/mining/dig/DrillTool.h"
#include "modes/mining/dig/DynamiteBoxTool.h"
#include "modes/mining/dig/IEffectsPlayer.h"
#include "modes/mining/dig/ILevelUpdater.h"
#include "modes/mining/dig/IRewardsCollector.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningHelper.h"
#include "modes/mining/dig/MiningItemConfig.h"
#include "modes/mining/dig/ShovelTool.h"
#include "modes/mining/dig/TntTool.h"

#include <algorithm>
#include <deque>

namespace game {

// The tools receive *this while the field is still being built, so their constructors may keep the
// reference but must not call back into tools created after them.
MiningField::MiningField(AbstractCellsProvider& cellsProvider, AbstractActionsPlayer& actionsPlayer,
                         IRewardsCollector& rewardsCollector, ILevelUpdater& levelUpdater,
                         IEffectsPlayer& effectsPlayer, const MiningHelper& helper)
    : _cellsProvider(cellsProvider),
      _actionsPlayer(actionsPlayer),
      _rewardsCollector(rewardsCollector),
      _levelUpdater(levelUpdater),
      _effectsPlayer(effectsPlayer),
      _helper(helper),
      _collectItemTool(*this, effectsPlayer, helper),
      _dynamiteBoxTool(std::make_unique<game::DynamiteBoxTool>(*this, effectsPlayer, helper)),
      _shovelTool(std::make_unique<game::ShovelTool>(*this, effectsPlayer, helper)),
      _drillTool(std::make_unique<game::DrillTool>(*this, effectsPlayer, helper)),
      _tntTool(std::make_unique<game::TntTool>(*this, effectsPlayer, helper)) {}

MiningField::~MiningField() = default;

std::int32_t MiningField::TargetLevel() const {
    return _levelUpdater.TargetLevel();
}

bool MiningField::IsCellExists(std::int32_t x, std::int32_t y) const {
    return _cellsProvider.IsCellExists(x, y);
}

MiningCell& MiningField::GetCell(std::int32_t x, std::int32_t y) const {
    return _cellsProvider.GetCell(x, y);
}

void MiningField::LoadStartup() {
    _levelUpdater.ForceSetLevel(_helper.Config().Startup.Level);
    // The top row is derived from the target level, so the level has to be set first.
    const std::int32_t top = _helper.LevelToFirstCellPosition(TargetLevel());
    for (std::int32_t x = 0; x < _helper.Config().Field.Width; ++x) {
        GetCell(x, top).SetUnlocked(true);
        // Spreads only from a cell that was generated empty; a solid one is unlocked but leaves
        // its neighbours locked.
        CheckUnlockedCells(x, top);
    }
}

void MiningField::LoadFrom(std::int32_t level) {
    _levelUpdater.ForceSetLevel(level);
}

void MiningField::SaveTo(std::int32_t& level) const {
    level = TargetLevel();
}

void MiningField::EnqueueDamageCell(float delay, std::int32_t x, std::int32_t y, std::int32_t damage) {
    // Captures coordinates, not the cell, so the state is judged when the action runs: a second
    // hit on a cell emptied meanwhile does nothing. The field must outlive its queued actions.
    _actionsPlayer.EnqueueAction(delay, [this, x, y, damage] { DamageCell(x, y, damage); });
}

void MiningField::ProcessActions() {
    _actionsPlayer.ProcessActions();
}

void MiningField::DamageCell(std::int32_t x, std::int32_t y, std::int32_t damage) {
    if (!IsCellExists(x, y) || GetCell(x, y).Type() == MiningCellType::Empty) {
        return;
    }
    const std::int32_t health = GetCell(x, y).Health();
    // With health 3, damage 2 leaves 1 and the cell stays; damage 3 leaves 0 and destroys it.
    if (health - damage < 1) {
        DestroyCell(x, y);
        return;
    }
    OnBeforeCellChanged.Raise(x, y);
    _effectsPlayer.PlayDamageCell(x, y);
    GetCell(x, y).SetHealth(std::max(0, health - damage));
}

void MiningField::DestroyCell(std::int32_t x, std::int32_t y) {
    if (!IsCellExists(x, y) || GetCell(x, y).Type() == MiningCellType::Empty) {
        return;
    }
    OnBeforeCellChanged.Raise(x, y);
    _effectsPlayer.PlayDestroyCell(x, y);
    // The type must be Empty before the next call, since unlocking spreads only from open space.
    GetCell(x, y).SetHealth(0).SetType(MiningCellType::Empty);
    CheckUnlockedCells(x, y);
    CheckLevelChanged();
    // The level check may already have collected this cell as part of the top row; the item is
    // then gone and this call returns at once.
    CollectItem(x, y);
}

void MiningField::CollectItem(std::int32_t x, std::int32_t y) {
    if (!IsCellExists(x, y) || !GetCell(x, y).Item()) {
        return;
    }
    // The item leaves its cell before it acts: a box whose blast moves the level collects the top row, and must not
    // find itself there again.
    const Ref<MiningItemConfig> item = GetCell(x, y).Item();
    OnBeforeCellChanged.Raise(x, y);
    GetCell(x, y).SetItem(nullptr);
    if (AbstractMiningTool* tool = GetItemTool(item.Get())) {
        tool->Apply(x, y);
    }
    if (item->Reward) {
        _rewardsCollector.CollectReward(x, y, item->Reward);
    }
}

bool MiningField::IsOpenSpace(std::int32_t x, std::int32_t y) const {
    if (!IsCellExists(x, y)) {
        return false;
    }
    const MiningCell& cell = GetCell(x, y);
    return cell.Type() == MiningCellType::Empty && cell.IsUnlocked();
}

// A breadth-first flood. Solid neighbours are unlocked too but stop the spread when dequeued,
// which gives the ring around the space. Marking a cell unlocked before queueing it keeps it from
// being queued twice.
void MiningField::CheckUnlockedCells(std::int32_t startX, std::int32_t startY) {
    std::deque<Vector2Int> queue{{startX, startY}};
    while (!queue.empty()) {
        const Vector2Int position = queue.front();
        queue.pop_front();
        if (!IsOpenSpace(position.X, position.Y)) {
            continue;
        }
        for (const Vector2Int neighbour : GetNeighbourPositions(position.X, position.Y)) {
            if (!IsCellExists(neighbour.X, neighbour.Y) || GetCell(neighbour.X, neighbour.Y).IsUnlocked()) {
                continue;
            }
            OnBeforeCellChanged.Raise(neighbour.X, neighbour.Y);
            GetCell(neighbour.X, neighbour.Y).SetUnlocked(true);
            queue.push_back(neighbour);
        }
    }
}

bool MiningField::IsLevelRowOpen() const {
    const std::int32_t row = TargetLevel();
    for (std::int32_t x = 0; x < _helper.Config().Field.Width; ++x) {
        if (IsOpenSpace(x, row)) {
            return true;
        }
    }
    return false;
}

void MiningField::CheckLevelChanged() {
    // The level waits while moving on would leave the window with nothing to dig: the way on may lie in the row
    // that would scroll out, behind bedrock that closes the rows shown under it. Items count for nothing here: a
    // destroyed cell still holds its item while the level is checked.
    while (IsLevelRowOpen() && CanDigInWindow(TargetLevel() + 1)) {
        CollectTopRewardsBeforeChangeLevel();
        // The top row is collected first because it leaves the window here: with Height 8 and
        // VisibleDepth 5, level 10 shows rows 7 to 14 and level 11 shows 8 to 15.
        _levelUpdater.SetTargetLevel(TargetLevel() + 1);
    }
    if (!CanDigInWindow(TargetLevel())) {
        StepBackToWayOn();
    }
}

// Searches upward, so the first match is the deepest. From level 20 with Height 8 it tries 19 down
// to 12, and keeps 20 if none fits. The level below the match has nothing to dig, so the loop in
// CheckLevelChanged cannot undo the step until more cells open.
void MiningField::StepBackToWayOn() {
    // Rows up to one window height above the window are still kept by the chunk store.
    const std::int32_t highest = std::max(0, TargetLevel() - _helper.Config().Field.Height);
    for (std::int32_t level = TargetLevel() - 1; level >= highest; --level) {
        if (CanDigInWindow(level)) {
            _levelUpdater.SetTargetLevel(level);
            return;
        }
    }
}

bool MiningField::CanDigInWindow(std::int32_t level) const {
    const std::int32_t last = _helper.LevelToLastCellPosition(level);
    for (std::int32_t y = _helper.LevelToFirstCellPosition(level); y <= last; ++y) {
        for (std::int32_t x = 0; x < _helper.Config().Field.Width; ++x) {
            if (CanDigCell(x, y)) {
                return true;
            }
        }
    }
    return false;
}

bool MiningField::CanDigCell(std::int32_t x, std::int32_t y) const {
    const MiningCell& cell = GetCell(x, y);
    if (!cell.IsUnlocked()) {
        return false;
    }
    return cell.Type() == MiningCellType::Sand || cell.Type() == MiningCellType::Stone;
}

void MiningField::CollectTopRewardsBeforeChangeLevel() {
    // Fixed before the loop, so the same row is finished even if a collected item moves the level.
    const std::int32_t top = _helper.LevelToFirstCellPosition(TargetLevel());
    for (std::int32_t x = 0; x < _helper.Config().Field.Width; ++x) {
        _collectItemTool.Apply(x, top);
    }
}

AbstractMiningTool* MiningField::GetItemTool(const MiningItemConfig* item) const {
    // The null test comes first so that a missing item never matches an unset box item in the
    // config.
    if (!item || item != _helper.Config().Tools.DynamiteBox.Item.Get()) {
        return nullptr;
    }
    return _dynamiteBoxTool.get();
}

bool MiningField::IsDestroyingCellProduceReward(std::int32_t x, std::int32_t y) const {
    if (!IsCellExists(x, y)) {
        return false;
    }
    const Ref<MiningItemConfig>& item = GetCell(x, y).Item();
    // Looks at the cell's own item only: a dynamite box without a Reward yields false, whatever
    // its blast might uncover.
    return item && item->Reward;
}

bool MiningField::CanCellBeAffected(std::int32_t x, std::int32_t y) const {
    return IsCellExists(x, y) && GetCell(x, y).Type() != MiningCellType::Indestructible;
}

// The positions may lie outside the field, so callers must check that they exist.
std::vector<Vector2Int> MiningField::GetNeighbourPositions(std::int32_t x, std::int32_t y) {
    return {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
}

}
