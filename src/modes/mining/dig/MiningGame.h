#pragma once

#include "meta/rewards/cosmetic/MiningToolType.h"
#include "modes/mining/dig/AnimatedActionsPlayer.h"
#include "modes/mining/dig/AnimatedCellsProvider.h"
#include "modes/mining/dig/AnimatedLevelUpdater.h"
#include "modes/mining/dig/AnimatedRewardsCollector.h"
#include "modes/mining/dig/CellsFactory.h"
#include "modes/mining/dig/ChunksFactory.h"
#include "modes/mining/dig/ChunksGenerator.h"
#include "modes/mining/dig/EffectsPlayerProvider.h"
#include "modes/mining/dig/ImmediateActionsPlayer.h"
#include "modes/mining/dig/ImmediateLevelUpdater.h"
#include "modes/mining/dig/LevelRewardsProgress.h"
#include "modes/mining/dig/MiningChunks.h"
#include "modes/mining/dig/MiningComponent.h"
#include "modes/mining/dig/MiningField.h"
#include "modes/mining/dig/MiningHelper.h"
#include "modes/mining/dig/QuickMiningAction.h"
#include "modes/mining/dig/QuickMiningMode.h"
#include "modes/mining/dig/RealCellsProvider.h"
#include "modes/mining/dig/RealRewardsCollector.h"
#include "modes/mining/dig/ShovelRewardsProgress.h"
#include "modes/mining/dig/ToolAffectedCells.h"

#include <functional>
#include <set>

namespace game {

/// The running dig-down game, alive while the mining window is open. It keeps two fields over one chunk store: the
/// real field takes every move at once and is what is saved, the animated field replays the same move over time for
/// the screen. A tool is refused while the animated field still plays; collecting an item is not.
class MiningGame {
public:
    /// The component must outlive the game; a random source may be given to fix the generated field.
    explicit MiningGame(MiningComponent& component, Ref<IRandom> random = nullptr);
    ~MiningGame();
    MiningGame(const MiningGame&) = delete;
    MiningGame& operator=(const MiningGame&) = delete;

    void LoadStartup();
    void LoadFrom(const MiningComponent::Model& data);
    void SaveTo(MiningComponent::Model& data);
    /// Advances the animated field's clock and its level scroll.
    void Update(float deltaTime);

    /// The screen's effects; none silences them.
    void SetEffectsPlayer(IEffectsPlayer* player);
    /// Returns the subscription for removal from OnBeforeCellChanged of the animated field.
    Subscription SubscribeOnBeforeCellChanged(std::function<void(std::int32_t, std::int32_t)> action);
    void UnsubscribeOnBeforeCellChanged(Subscription subscription);
    Subscription
    SubscribeOnCollectRewards(std::function<void(std::int32_t, std::int32_t, Ref<ReceivedRewards>)> action);
    void UnsubscribeOnCollectRewards(Subscription subscription);

    /// The animated level, which the screen scrolls by.
    ILevelUpdater& LevelUpdater() { return _animatedLevelUpdater; }
    /// An empty locked cell for positions outside the field.
    IMiningCell& FakeCell() const { return *_fakeCell; }
    /// The animated field's cells: what the screen shows.
    bool IsCellExists(std::int32_t x, std::int32_t y) const;
    IMiningCell& GetCell(std::int32_t x, std::int32_t y) const;

    bool CanCollectItem(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const;
    void CollectItem(std::int32_t x, std::int32_t y);
    /// Nothing is replaying and the level stands still.
    bool CanProcessQuickMining() const;
    bool CanApplyTool(MiningToolType toolType, std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const;
    /// Throws for a type outside the enumeration.
    AbstractMiningTool& GetTool(MiningToolType toolType, const MiningField& field) const;
    /// The real field's preview of the tool at the cell.
    ToolAffectedCells GetToolAffectedCells(MiningToolType toolType, std::int32_t x, std::int32_t y) const;
    /// Spends one unit, applies the move to the real field, saves, reports, then replays it on the animated field.
    void ApplyTool(MiningToolType toolType, std::int32_t x, std::int32_t y);
    /// The planner's next move with the tools that can still be paid for; the shovel always.
    QuickMiningAction GetQuickMiningNextAction(QuickMiningMode mode, const std::set<MiningToolType>& enabledTools);

    IShovelRewardsProgress& GetShovelRewards() { return _shovelRewards; }
    Ref<ReceivedRewards> CollectShovelsReward();
    ILevelRewardsProgress& GetLevelRewards() { return _levelRewards; }
    Ref<ReceivedRewards> CollectLevelReward();

    MiningField& RealField() { return _realField; }
    MiningField& AnimatedField() { return _animatedField; }
    const MiningHelper& Helper() const { return _helper; }

private:
    MiningComponent& _component;
    MiningHelper _helper;
    CellsFactory _cellsFactory;
    ChunksFactory _chunksFactory;
    ChunksGenerator _chunksGenerator;
    ImmediateLevelUpdater _immediateLevelUpdater;
    AnimatedLevelUpdater _animatedLevelUpdater;
    MiningChunks _chunks;
    RealCellsProvider _realCellsProvider;
    AnimatedCellsProvider _animatedCellsProvider;
    ImmediateActionsPlayer _immediateActionsPlayer;
    AnimatedActionsPlayer _animatedActionsPlayer;
    RealRewardsCollector _realRewardsCollector;
    AnimatedRewardsCollector _animatedRewardsCollector;
    EffectsPlayerProvider _realEffectsPlayer;
    EffectsPlayerProvider _animatedEffectsPlayer;
    MiningField _realField;
    MiningField _animatedField;
    Ref<MiningCell> _fakeCell;
    ShovelRewardsProgress _shovelRewards;
    LevelRewardsProgress _levelRewards;

    Ref<ReceivedRewards> Grant(const Ref<IReward>& reward, std::string_view source);
    void CheckRealFieldUpdated() const;
    void SendReachLevel(std::int32_t before, std::int32_t after) const;
};

}
