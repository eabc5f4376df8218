/*
 * Carries each move of a digging session through its stages: check, payment, change of the real
 * field, save, and replay on the animated field. Permission checks, tool previews and the planner
 * ask the real field, while cell queries and subscriptions serve the screen from the animated one.
 * The real field must finish its actions within the call; if some remain, the move ends with a
 * logged error before save and replay. Rewards from digging and from the shovel and level progress
 * are paid out through one grant method into the component's resources.
 */
#include "modes/mining/dig/MiningGame.h"

#include "engine/object/Log.h"
#include "engine/reflect/Json.h"
#include "meta/analytics/Analytics.h"
#include "meta/events/IResource.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/ModeAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/animation/OutOfRange.h"

namespace game {

namespace {

constexpr std::int32_t ReachLevelStep = 100;

// Rounds down for negative levels too, where plain division would round toward zero: -50 gives -1,
// not 0, while 250 gives 2 and -100 gives -1.
std::int32_t LevelHundreds(std::int32_t level) {
    const std::int32_t quotient = level / ReachLevelStep;
    return (level % ReachLevelStep < 0) ? quotient - 1 : quotient;
}

}

// Members are built in the order the header declares them, and many take references to earlier
// ones, so that order must be kept. The two fields share the chunks but have their own players,
// collectors and level updaters. Only the immediate level updater gets the achievement callback,
// so a replay does not report progress a second time.
MiningGame::MiningGame(MiningComponent& component, Ref<IRandom> random)
    : _component(component),
      _helper(MiningHelper::ComponentSource([&component] { return &component; })),
      _cellsFactory(_helper),
      _chunksFactory(_cellsFactory, _helper),
      _chunksGenerator(_helper, _chunksFactory, _cellsFactory, std::move(random)),
      _immediateLevelUpdater(
          _helper, [&component](const IAchievementData& record) { component.Achievements().ProcessData(record, 1); }),
      _animatedLevelUpdater(_helper),
      _chunks(_helper, _immediateLevelUpdater, _animatedLevelUpdater, _chunksFactory, _chunksGenerator),
      _realCellsProvider(_chunks),
      _animatedCellsProvider(_chunks),
      _realRewardsCollector(
          _helper, [this](const Ref<IReward>& reward, std::string_view source) { return Grant(reward, source); }),
      _animatedRewardsCollector(_realRewardsCollector),
      _realField(_realCellsProvider, _immediateActionsPlayer, _realRewardsCollector, _immediateLevelUpdater,
                 _realEffectsPlayer, _helper),
      _animatedField(_animatedCellsProvider, _animatedActionsPlayer, _animatedRewardsCollector, _animatedLevelUpdater,
                     _animatedEffectsPlayer, _helper),
      _fakeCell(_cellsFactory.CreateEmpty()),
      _shovelRewards(_helper,
                     [this](const Ref<IReward>& reward, std::string_view source) { return Grant(reward, source); }),
      _levelRewards(_helper,
                    [this](const Ref<IReward>& reward, std::string_view source) { return Grant(reward, source); }) {}

MiningGame::~MiningGame() = default;

Ref<ReceivedRewards> MiningGame::Grant(const Ref<IReward>& reward, std::string_view source) {
    return _component.Resources().CollectRewards(reward, source);
}

void MiningGame::LoadStartup() {
    _realField.LoadStartup();
    _animatedField.LoadStartup();
}

// The chunks are loaded before the fields, whose cell providers are built on them. Both fields get
// the same saved level and so start in step.
void MiningGame::LoadFrom(const MiningComponent::Model& data) {
    _chunksGenerator.LoadFrom(data);
    _chunks.LoadFrom(data.FirstChunkNum, data.Chunks);
    _realField.LoadFrom(data.Level);
    _animatedField.LoadFrom(data.Level);
    _immediateLevelUpdater.RestoreDeepestLevel(data.DeepestLevel);
    _shovelRewards.Load(data.ShovelsUsed, data.CollectedShovelRewardsCount);
    _levelRewards.SetCollectedLevelRewardsCount(data.CollectedLevelRewardsCount);
}

// Takes the level from the real field and the deepest level from its updater. A replay still under
// way is not part of the save, and its outcome is already included.
void MiningGame::SaveTo(MiningComponent::Model& data) {
    _chunksGenerator.SaveTo(data);
    _chunks.SaveTo(data.FirstChunkNum, data.Chunks);
    _realField.SaveTo(data.Level);
    data.DeepestLevel = _immediateLevelUpdater.DeepestLevel();
    data.ShovelsUsed = _shovelRewards.ShovelsUsed();
    data.CollectedShovelRewardsCount = _shovelRewards.CollectedShovelRewardsCount();
    data.CollectedLevelRewardsCount = _levelRewards.CollectedLevelRewardsCount();
}

// The real field needs no time step, as its moves complete within the call that makes them.
void MiningGame::Update(float deltaTime) {
    _animatedActionsPlayer.Update(deltaTime);
    _animatedLevelUpdater.Update(deltaTime);
}

void MiningGame::SetEffectsPlayer(IEffectsPlayer* player) {
    _animatedEffectsPlayer.SetPlayer(player);
}

Subscription MiningGame::SubscribeOnBeforeCellChanged(std::function<void(std::int32_t, std::int32_t)> action) {
    return _animatedField.OnBeforeCellChanged.Add(std::move(action));
}

void MiningGame::UnsubscribeOnBeforeCellChanged(Subscription subscription) {
    _animatedField.OnBeforeCellChanged.Remove(subscription);
}

// The listener is tied to the animated collector, so it hears of a reward during the replay, after
// the real field has already taken the move.
Subscription
MiningGame::SubscribeOnCollectRewards(std::function<void(std::int32_t, std::int32_t, Ref<ReceivedRewards>)> action) {
    return _animatedRewardsCollector.OnCollectRewards.Add(std::move(action));
}

void MiningGame::UnsubscribeOnCollectRewards(Subscription subscription) {
    _animatedRewardsCollector.OnCollectRewards.Remove(subscription);
}

bool MiningGame::IsCellExists(std::int32_t x, std::int32_t y) const {
    return _animatedField.IsCellExists(x, y);
}

IMiningCell& MiningGame::GetCell(std::int32_t x, std::int32_t y) const {
    return _animatedField.GetCell(x, y);
}

// Asks the real field, which can be ahead of the cells on screen while a replay is running.
bool MiningGame::CanCollectItem(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const {
    return _realField.GetCollectItemTool().CanApply(x, y, reason);
}

// Makes no CanCollectItem check of its own. The save comes before the replay, so the collected
// item is kept even if the window closes while the animation plays.
void MiningGame::CollectItem(std::int32_t x, std::int32_t y) {
    _realField.GetCollectItemTool().Apply(x, y);
    if (_immediateActionsPlayer.HasActions()) {
        CheckRealFieldUpdated();
        return;
    }
    _component.SaveMiningGame(*this);
    _animatedField.GetCollectItemTool().Apply(x, y);
}

// Stricter than CanApplyTool, which does not look at the scrolling level.
bool MiningGame::CanProcessQuickMining() const {
    return !_animatedActionsPlayer.HasActions() && !_animatedLevelUpdater.IsScrolling();
}

// The first obstacle found sets the reason: a running replay hides a lack of tools, and both come
// before the field's own objections.
bool MiningGame::CanApplyTool(MiningToolType toolType, std::int32_t x, std::int32_t y,
                              NotAbleToApplyReason& reason) const {
    if (_animatedActionsPlayer.HasActions()) {
        reason = NotAbleToApplyReason::PlayingActions;
        return false;
    }
    if (!_component.GetToolResource(toolType).CanConsume(1)) {
        reason = NotAbleToApplyReason::NotEnoughTool;
        return false;
    }
    return GetTool(toolType, _realField).CanApply(x, y, reason);
}

// The field passed in decides where the tool acts: the same type gives a different tool object for
// the real and the animated field.
AbstractMiningTool& MiningGame::GetTool(MiningToolType toolType, const MiningField& field) const {
    switch (toolType) {
    case MiningToolType::Shovel:
        return *field.ShovelTool();
    case MiningToolType::Drill:
        return *field.DrillTool();
    case MiningToolType::Tnt:
        return *field.TntTool();
    }
    ThrowOutOfRange("toolType");
}

ToolAffectedCells MiningGame::GetToolAffectedCells(MiningToolType toolType, std::int32_t x, std::int32_t y) const {
    return GetTool(toolType, _realField).GetAffectedCells(x, y);
}

void MiningGame::ApplyTool(MiningToolType toolType, std::int32_t x, std::int32_t y) {
    NotAbleToApplyReason reason = NotAbleToApplyReason::None;
    if (!CanApplyTool(toolType, x, y, reason)) {
        return;
    }
    _component.GetToolResource(toolType).Consume(1);
    if (toolType == MiningToolType::Shovel) {
        _shovelRewards.AddUsedCount(1);
    }
    // Has to be read before the tool is applied, because the move itself can push the deepest
    // level down.
    const std::int32_t deepestBefore = _immediateLevelUpdater.DeepestLevel();
    GetTool(toolType, _realField).Apply(x, y);
    if (_immediateActionsPlayer.HasActions()) {
        CheckRealFieldUpdated();
        return;
    }
    SendReachLevel(deepestBefore, _immediateLevelUpdater.DeepestLevel());
    _component.SaveMiningGame(*this);
    Achievements::UseMiningTool used;
    // Converts by numeric value, so both enumerations must list the tools with the same numbers.
    used.Type = static_cast<Achievements::MiningToolType>(toolType);
    _component.Achievements().ProcessData(used, 1);
    GetTool(toolType, _animatedField).Apply(x, y);
}

void MiningGame::CheckRealFieldUpdated() const {
    engine::Log::Error("[MiningGame] Real field not fully updated");
}

// Reports once per move, with the last hundred reached: going from 95 to 210 sends 200 and nothing
// for 100, while 101 to 199 sends nothing.
void MiningGame::SendReachLevel(std::int32_t before, std::int32_t after) const {
    if (LevelHundreds(before) == LevelHundreds(after)) {
        return;
    }
    engine::Json parameters = engine::Json::MakeObject();
    parameters.Set("MiningLevel", LevelHundreds(after) * ReachLevelStep);
    Analytics::SendEvent("MiningReachLevel", parameters);
}

// Drops tools that have run out, so the planner does not propose them. An enabled shovel stays in
// without a stock check, so ApplyTool may still refuse the move. If nothing is left, the shovel is
// put in.
QuickMiningAction MiningGame::GetQuickMiningNextAction(QuickMiningMode mode,
                                                       const std::set<MiningToolType>& enabledTools) {
    std::set<MiningToolType> allowed;
    for (const MiningToolType tool : enabledTools) {
        if (tool == MiningToolType::Shovel || _component.GetToolResource(tool).CanConsume(1)) {
            allowed.insert(tool);
        }
    }
    if (allowed.empty()) {
        allowed.insert(MiningToolType::Shovel);
    }
    return _realField.GetQuickMiningNextAction(mode, allowed);
}

// Saves right after the payout so that the raised count of collected rewards is stored with it;
// otherwise a reload could offer the same reward again.
Ref<ReceivedRewards> MiningGame::CollectShovelsReward() {
    Ref<ReceivedRewards> received = _shovelRewards.CollectCurrentReward();
    _component.SaveMiningGame(*this);
    return received;
}

Ref<ReceivedRewards> MiningGame::CollectLevelReward() {
    Ref<ReceivedRewards> received = _levelRewards.CollectCurrentReward();
    _component.SaveMiningGame(*this);
    return received;
}

}
