// The quick-mining planner of MiningField: which item to collect, which reward to dig toward, and with which tool.
#include "engine/math/Random.h"
#include "modes/mining/dig/DestroyingConsequences.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningField.h"
#include "modes/mining/dig/MiningHelper.h"
#include "modes/mining/dig/MiningItemConfig.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

/// How many rows below the window's top row the planner looks for a reachable reward before it just digs down.
constexpr std::int32_t MaxSearchRows = 60;
/// What a reward allows when its item sets no limit for the mode, or when it lies too deep.
constexpr float FallbackRewardLimit = 100.0f;

using Positions = std::set<Vector2Int>;

// Compares the sizes instead of subtracting them because they are unsigned: 2 - 3 would wrap to a
// huge value rather than turn negative.
std::int32_t CompareCounts(std::size_t left, std::size_t right) {
    if (left == right) {
        return 0;
    }
    return left < right ? -1 : 1;
}

std::int32_t CompareFloats(float left, float right) {
    if (left == right) {
        return 0;
    }
    return left < right ? -1 : 1;
}

// Works on a copy of the left set, so the sets held by the search node and by the cached
// consequences stay as they are.
Positions Union(const Positions& left, const Positions& right) {
    Positions result = left;
    result.insert(right.begin(), right.end());
    return result;
}

bool AnyIn(const Positions& positions, const Positions& set) {
    return std::ranges::any_of(positions, [&set](Vector2Int position) { return set.contains(position); });
}

/// The largest path health among the positions that lie on the path; 0 when none does.
float ClearOnPath(const Positions& positions, const std::map<Vector2Int, float>& pathHealth) {
    float clear = 0.0f;
    for (const Vector2Int position : positions) {
        const auto onPath = pathHealth.find(position);
        if (onPath != pathHealth.end()) {
            clear = std::max(clear, onPath->second);
        }
    }
    return clear;
}

// Callers pass the collected rewards, so this is the bonus for loot gained beside the path. A
// reward on the path adds nothing here, as its cell already counts through the path health.
std::int32_t CountOffPath(const Positions& positions, const std::map<Vector2Int, float>& pathHealth) {
    return static_cast<std::int32_t>(std::ranges::count_if(
        positions, [&pathHealth](Vector2Int position) { return !pathHealth.contains(position); }));
}

bool AnyOnPath(const Positions& positions, const std::map<Vector2Int, float>& pathHealth) {
    return std::ranges::any_of(positions, [&pathHealth](Vector2Int position) { return pathHealth.contains(position); });
}

}

// Ranks two nodes; a negative result means this one is better. Lost rewards weigh most, however
// cheap the path. Next comes the cost less one per collected reward, so cost 5 with 2 rewards (net
// 3) beats cost 4 with none (net 4). The later criteria settle ties.
std::int32_t MiningField::PathNode::CompareTo(const PathNode& other) const {
    if (const std::int32_t lost = CompareCounts(LostRewards.size(), other.LostRewards.size()); lost != 0) {
        return lost;
    }
    const float net = Cost - static_cast<float>(CollectRewards.size());
    const float otherNet = other.Cost - static_cast<float>(other.CollectRewards.size());
    if (const std::int32_t byNet = CompareFloats(net, otherNet); byNet != 0) {
        return byNet;
    }
    if (const std::int32_t byCost = CompareFloats(Cost, other.Cost); byCost != 0) {
        return byCost;
    }
    if (const std::int32_t collect = CompareCounts(other.CollectRewards.size(), CollectRewards.size()); collect != 0) {
        return collect;
    }
    // Favours nodes close to the starts of rows that were passed over. On the first row tried both
    // distances are 0 and this step decides nothing.
    if (const std::int32_t distance = CompareFloats(DistanceToSkipped, other.DistanceToSkipped); distance != 0) {
        return distance;
    }
    // The operands are swapped so that the larger count ranks as better: with all else equal, the
    // node that destroys more cells wins.
    return CompareCounts(other.DestroyedCells.size(), DestroyedCells.size());
}

// Tries three plans in order: collect an item that is already in reach, dig toward the highest row
// whose reward has an affordable path, or just dig down. The result is a proposal for one move;
// nothing on the field is changed here, so the caller asks again after each move.
QuickMiningAction MiningField::GetQuickMiningNextAction(QuickMiningMode mode,
                                                        const std::set<MiningToolType>& enabledTools) {
    if (const std::optional<QuickMiningAction> item = FindItemInReach()) {
        return *item;
    }
    const std::int32_t top = _helper.LevelToFirstCellPosition(TargetLevel());
    const std::int32_t width = _helper.Config().Field.Width;
    // Lives across the rows of the loop: each failed row adds its starts, and later rows use them
    // to break ties between paths.
    std::set<Vector2Int> skippedStarts;
    std::optional<Path> path;
    std::int32_t highestRewardsRow = top;
    for (std::int32_t row = top; !path || path->empty(); ++row) {
        // With top at 10, rows 10 to 70 are tried and row 71 gives up. This check is what ends the
        // loop when no row yields a path.
        if (row > top + MaxSearchRows) {
            return DigDeeperAction();
        }
        for (std::int32_t column = 0; column < width; ++column) {
            if (GetCell(column, row).Type() == MiningCellType::Indestructible) {
                continue;
            }
            // One rewarding cell is enough to plan the whole row, because the search gathers the
            // row's starts itself. If it finds no path, the outer loop moves on to the next row.
            if (IsDestroyingCellProduceReward(column, row)) {
                path = FindBestActionForRow(row, top, skippedStarts, mode);
                highestRewardsRow = row;
                break;
            }
        }
    }
    return ChooseBestQuickMiningAction(*path, enabledTools, highestRewardsRow);
}

// Scans from the top row down and from left to right, so the first hit is the highest item. The
// test is made with the collect tool, yet the returned action names the shovel.
std::optional<QuickMiningAction> MiningField::FindItemInReach() const {
    const std::int32_t top = _helper.LevelToFirstCellPosition(TargetLevel());
    const std::int32_t width = _helper.Config().Field.Width;
    for (std::int32_t row = top; row <= TargetLevel(); ++row) {
        for (std::int32_t column = 0; column < width; ++column) {
            NotAbleToApplyReason reason = NotAbleToApplyReason::None;
            if (_collectItemTool.CanApply(column, row, reason)) {
                return QuickMiningAction{{column, row}, MiningToolType::Shovel};
            }
        }
    }
    return std::nullopt;
}

// Scans from the deepest row of the window upward, the reverse of the item search, so the dig goes
// down as fast as the shovel allows.
QuickMiningAction MiningField::DigDeeperAction() const {
    const std::int32_t top = _helper.LevelToFirstCellPosition(TargetLevel());
    const std::int32_t width = _helper.Config().Field.Width;
    for (std::int32_t row = TargetLevel(); row >= top; --row) {
        for (std::int32_t column = 0; column < width; ++column) {
            NotAbleToApplyReason reason = NotAbleToApplyReason::None;
            if (_shovelTool->CanApply(column, row, reason)) {
                return QuickMiningAction{{column, row}, MiningToolType::Shovel};
            }
        }
    }
    // Reached when the shovel fits nowhere. This position has not passed CanApply, so whoever
    // carries out the action still has to check it.
    return QuickMiningAction{{0, top}, MiningToolType::Shovel};
}

// Gives the squared distance to the nearest skipped start, which is enough for ranking and needs
// no root: an offset of 3 and 4 gives 25. Without skipped starts it is 0 for every position.
float MiningField::GetDistanceToSkipped(Vector2Int position, const std::set<Vector2Int>& skippedStarts) const {
    if (skippedStarts.empty()) {
        return 0.0f;
    }
    std::int32_t nearest = std::numeric_limits<std::int32_t>::max();
    for (const Vector2Int skipped : skippedStarts) {
        const std::int32_t dx = skipped.X - position.X;
        const std::int32_t dy = skipped.Y - position.Y;
        nearest = std::min(nearest, dx * dx + dy * dy);
    }
    return static_cast<float>(nearest);
}

// Searches backward, from a cell that yields a reward of the given row to a cell that is already
// unlocked. It runs one best-first search per start and keeps the best result. The returned path
// begins with the unlocked cell to dig first and ends with the start. It is empty of value when no
// start can be reached within its budget.
std::optional<MiningField::Path> MiningField::FindBestActionForRow(std::int32_t highestRewardsRow, std::int32_t topRow,
                                                                   std::set<Vector2Int>& skippedStarts,
                                                                   QuickMiningMode mode) {
    const std::int32_t width = _helper.Config().Field.Width;
    const std::int32_t lastRow = _helper.FirstCellPositionToLevel(highestRewardsRow) - 1;
    DestroyingConsequences context(*this, highestRewardsRow);
    std::vector<Vector2Int> starts;
    // Inverts the consequences: for a destroyed cell it lists the cells whose destruction takes it
    // along. The search needs this direction, as it asks what could clear a given neighbour.
    std::map<Vector2Int, std::vector<Vector2Int>> sources;
    for (std::int32_t row = topRow; row <= lastRow; ++row) {
        for (std::int32_t column = 0; column < width; ++column) {
            const DestroyingCellConsequences& estimate = context.GetDestroyConsequences(column, row);
            for (const Vector2Int destroyed : estimate.DestroyedCells) {
                sources[destroyed].push_back({column, row});
            }
            const bool collectsRow =
                std::ranges::any_of(estimate.CollectedRewards,
                                    [highestRewardsRow](Vector2Int reward) { return reward.Y == highestRewardsRow; });
            // A start need not lie in the reward row itself; it is enough that destroying it
            // collects a reward there.
            if (collectsRow) {
                starts.push_back({column, row});
            }
        }
    }

    std::optional<PathNode> best;
    std::optional<Path> bestPath;
    for (const Vector2Int start : starts) {
        const DestroyingCellConsequences& startEstimate = context.GetDestroyConsequences(start);
        PathNode startNode;
        startNode.Position = start;
        startNode.Cost = static_cast<float>(GetCell(start.X, start.Y).Health());
        startNode.MaxCost = GetMaxCostForQuickRewards(startEstimate.CollectedRewards, mode);
        startNode.CollectRewards = startEstimate.CollectedRewards;
        startNode.LostRewards = startEstimate.LostRewards;
        startNode.DestroyedCells = startEstimate.DestroyedCells;
        startNode.DistanceToSkipped = GetDistanceToSkipped(start, skippedStarts);
        // The rewards a path collects set its budget. A start that is too dear on its own is
        // dropped before any search.
        if (startNode.Cost > startNode.MaxCost) {
            continue;
        }

        std::vector<PathNode> open{startNode};
        std::map<Vector2Int, std::optional<Vector2Int>> cameFrom{{start, std::nullopt}};
        std::set<Vector2Int> closed;
        std::optional<PathNode> found;
        while (!open.empty()) {
            std::size_t smallest = 0;
            for (std::size_t index = 1; index < open.size(); ++index) {
                if (open[index].CompareTo(open[smallest]) < 0) {
                    smallest = index;
                }
            }
            // Taken as a copy because the entry is erased from the vector below, and later
            // insertions may move the remaining ones.
            const PathNode node = open[smallest];
            // The goal is tested when a node is picked, not when it is queued, so a better ranked
            // node in the open list is looked at first.
            if (GetCell(node.Position.X, node.Position.Y).IsUnlocked()) {
                found = node;
                break;
            }
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(smallest));
            closed.insert(node.Position);
            // Steps from the node to the cells whose destruction clears one of its neighbours. In
            // play order such a cell comes before the node, so the path grows toward its first
            // move.
            for (const Vector2Int neighbour : GetNeighbourPositions(node.Position.X, node.Position.Y)) {
                const auto reaching = sources.find(neighbour);
                if (reaching == sources.end()) {
                    continue;
                }
                for (const Vector2Int source : reaching->second) {
                    if (closed.contains(source)) {
                        continue;
                    }
                    const DestroyingCellConsequences& estimate = context.GetDestroyConsequences(source);
                    // Such a cell would already collect the reward at the start position, which
                    // makes the start pointless as the end of this path.
                    if (estimate.CollectedRewards.contains(startNode.Position)) {
                        continue;
                    }
                    // Digging here would lose a reward that the start is meant to collect, so the
                    // path would defeat its own aim.
                    if (AnyIn(estimate.LostRewards, startNode.CollectRewards)) {
                        continue;
                    }
                    const MiningCell& cell = GetCell(source.X, source.Y);
                    // Empty cells cost nothing to pass, whatever health they report.
                    const float health =
                        cell.Type() == MiningCellType::Empty ? 0.0f : static_cast<float>(cell.Health());
                    PathNode next;
                    next.Position = source;
                    next.Cost = node.Cost + health;
                    next.LostRewards = Union(node.LostRewards, estimate.LostRewards);
                    // The new cell is dug before the node's cells, so a reward it loses can no
                    // longer be collected by them and must stop counting toward the budget.
                    for (const Vector2Int reward : node.CollectRewards) {
                        if (!next.LostRewards.contains(reward)) {
                            next.CollectRewards.insert(reward);
                        }
                    }
                    next.CollectRewards.insert(estimate.CollectedRewards.begin(), estimate.CollectedRewards.end());
                    next.DestroyedCells = Union(node.DestroyedCells, estimate.DestroyedCells);
                    // The budget is worked out anew for each node, since every extra reward raises
                    // it: a detour that costs more can still be allowed if it picks up more.
                    next.MaxCost = GetMaxCostForQuickRewards(next.CollectRewards, mode);
                    next.DistanceToSkipped = GetDistanceToSkipped(source, skippedStarts);
                    if (next.Cost > next.MaxCost) {
                        continue;
                    }
                    // Keeps one open entry per position. A new route replaces the queued one only
                    // if it ranks strictly better; on a tie the earlier route stays.
                    const auto queued = std::ranges::find_if(
                        open, [source](const PathNode& other) { return other.Position == source; });
                    if (queued != open.end()) {
                        if (next.CompareTo(*queued) >= 0) {
                            continue;
                        }
                        open.erase(queued);
                    }
                    open.push_back(std::move(next));
                    // The link leads from a cell that is not closed to one that is, so links of
                    // closed cells no longer change and the chain ends at the start, which has
                    // none.
                    cameFrom[source] = node.Position;
                }
            }
        }
        if (!found) {
            continue;
        }

        Path path;
        std::optional<Vector2Int> step = found->Position;
        while (step && path.size() <= cameFrom.size()) {
            path.push_back(*step);
            step = cameFrom[*step];
        }
        // Between equally ranked paths, the one whose start lies higher wins. Since best and
        // bestPath are set together, bestPath has a value whenever best does.
        const bool better = !best || found->CompareTo(*best) < 0 ||
                            (found->CompareTo(*best) == 0 && path.back().Y < bestPath->back().Y);
        if (better) {
            best = found;
            bestPath = std::move(path);
        }
    }
    // Added after the search, so a row's own starts do not affect its ranking. They matter only if
    // the caller goes on to a lower row.
    skippedStarts.insert(starts.begin(), starts.end());
    return bestPath;
}

// The mode's numeric value is the index into the item's limits, so the order of the modes and of
// that list must agree. A negative limit counts as unset, while 0 is kept as a real limit.
float MiningField::GetQuickRewardLimit(Vector2Int reward, QuickMiningMode mode) const {
    float limit = -1.0f;
    if (reward.Y < TargetLevel() + _helper.Config().QuickMining.MaxDepthOffset) {
        const Ref<MiningItemConfig>& item = GetCell(reward.X, reward.Y).Item();
        const auto index = static_cast<std::size_t>(mode);
        if (item && index < item->QuickMiningLimits.size()) {
            limit = static_cast<float>(item->QuickMiningLimits[index]);
        }
    }
    return limit < 0.0f ? FallbackRewardLimit : limit;
}

// Limits add up: rewards with limits 6 and 4 allow a path cost of 10. An empty set gives 0, which
// only cost-free paths satisfy.
float MiningField::GetMaxCostForQuickRewards(const std::set<Vector2Int>& rewards, QuickMiningMode mode) const {
    float total = 0.0f;
    for (const Vector2Int reward : rewards) {
        total += GetQuickRewardLimit(reward, mode);
    }
    return total;
}

// Picks the tool for the next step of a path, which must not be empty. The shovel digs the path's
// first cell; the drill and the TNT may be placed elsewhere if they clear enough of the path to
// outweigh their price.
QuickMiningAction MiningField::ChooseBestQuickMiningAction(const Path& path,
                                                           const std::set<MiningToolType>& enabledTools,
                                                           std::int32_t highestRewardsRow) {
    const Vector2Int first = path.front();
    // Holds the summed health from the first cell up to each position. Healths 2, 1 and 3 give 2,
    // 3 and 6, so a tool that destroys the third cell scores 6 for the work it makes needless.
    std::map<Vector2Int, float> pathHealth;
    float runningHealth = 0.0f;
    for (const Vector2Int position : path) {
        const MiningCell& cell = GetCell(position.X, position.Y);
        if (cell.Type() != MiningCellType::Empty) {
            runningHealth += static_cast<float>(cell.Health());
        }
        pathHealth.emplace(position, runningHealth);
    }
    DestroyingConsequences context(*this, highestRewardsRow);

    std::int32_t shovelScore = 0;
    const MiningCell& firstCell = GetCell(first.X, first.Y);
    if (firstCell.Type() != MiningCellType::Empty && firstCell.Type() != MiningCellType::Indestructible) {
        const DestroyingCellConsequences& estimate = context.GetDestroyConsequences(first);
        const auto clear = static_cast<std::int32_t>(ClearOnPath(estimate.DestroyedCells, pathHealth));
        const std::int32_t extra = CountOffPath(estimate.CollectedRewards, pathHealth);
        // A cell with more health takes more strikes, so the surplus is taken off. With health 3
        // as first cell and one extra reward, the score is 3 + 1 - 2 = 2.
        shovelScore = clear + extra - std::max(firstCell.Health() - 1, 0);
    }

    std::optional<ToolCandidate> drill;
    std::optional<ToolCandidate> tnt;
    if (enabledTools.contains(MiningToolType::Drill)) {
        drill = FindBestToolCandidate(*_drillTool, pathHealth, context);
    }
    if (enabledTools.contains(MiningToolType::Tnt)) {
        tnt = FindBestToolCandidate(*_tntTool, pathHealth, context);
    }
    // The price comparison applies only while the shovel is an option. With a shovel score of 2
    // and a drill cost of 4, a drill scoring 6 stays and one scoring 5 is dropped.
    if (enabledTools.contains(MiningToolType::Shovel)) {
        const MiningConfig::QuickMiningSettings& settings = _helper.Config().QuickMining;
        if (drill && drill->Score < shovelScore + settings.DrillCostInShovels) {
            drill.reset();
        }
        if (tnt && tnt->Score < shovelScore + settings.TntCostInShovels) {
            tnt.reset();
        }
    }

    if (drill && tnt) {
        // On equal scores the tool that clears further along the path wins, and on a full tie the
        // drill does.
        const bool tntBetter = tnt->Score > drill->Score ||
                               (tnt->Score == drill->Score && tnt->ClearCellsOnPath > drill->ClearCellsOnPath);
        return tntBetter ? QuickMiningAction{tnt->Position, MiningToolType::Tnt}
                         : QuickMiningAction{drill->Position, MiningToolType::Drill};
    }
    if (drill) {
        return {drill->Position, MiningToolType::Drill};
    }
    if (tnt) {
        return {tnt->Position, MiningToolType::Tnt};
    }
    // Also the answer when the shovel is not among the enabled tools but no other tool has a
    // candidate.
    return {first, MiningToolType::Shovel};
}

// Tries the tool on every cell of the window and scores it by how far along the path it clears
// plus the rewards it collects beside the path. Gives no value if no allowed placement touches the
// path.
std::optional<MiningField::ToolCandidate>
MiningField::FindBestToolCandidate(const AbstractMiningTool& tool, const std::map<Vector2Int, float>& pathHealth,
                                   DestroyingConsequences& context) {
    const std::int32_t top = _helper.LevelToFirstCellPosition(TargetLevel());
    const std::int32_t width = _helper.Config().Field.Width;
    // Starts below any score that can occur, so a placement scoring 0 is still accepted.
    std::int32_t bestScore = -1;
    std::int32_t bestClear = -1;
    std::vector<ToolCandidate> ties;
    for (std::int32_t row = top; row <= TargetLevel(); ++row) {
        for (std::int32_t column = 0; column < width; ++column) {
            NotAbleToApplyReason reason = NotAbleToApplyReason::None;
            if (!tool.CanApply(column, row, reason)) {
                continue;
            }
            const ToolAffectedCells cells = tool.GetAffectedCells(column, row);
            std::vector<Vector2Int> affected;
            for (const ToolAffectedCellInfo& cell : cells.Cells()) {
                affected.push_back(cell.Position);
            }
            // The affected cells are evaluated as one blow, not summed cell by cell.
            const DestroyingCellConsequences estimate = context.GetDestroyConsequencesForMultiple(affected);
            if (!AnyOnPath(estimate.DestroyedCells, pathHealth)) {
                continue;
            }
            const auto clear = static_cast<std::int32_t>(ClearOnPath(estimate.DestroyedCells, pathHealth));
            const std::int32_t score = clear + CountOffPath(estimate.CollectedRewards, pathHealth);
            const ToolCandidate candidate{{column, row}, score, clear};
            if (score > bestScore || (score == bestScore && clear > bestClear)) {
                ties = {candidate};
                bestScore = score;
                bestClear = clear;
            } else if (score == bestScore && clear == bestClear) {
                ties.push_back(candidate);
            }
        }
    }
    if (ties.empty()) {
        return std::nullopt;
    }
    // Equal placements are drawn at random, so the same field can give different answers. The
    // upper bound has to be exclusive, as the size is one past the last index.
    const int picked = engine::Random::Range(0, static_cast<int>(ties.size()));
    return ties[static_cast<std::size_t>(picked)];
}

}
