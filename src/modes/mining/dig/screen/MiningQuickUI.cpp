/*
 * Runs quick mining as a small state machine whose state is _currentAction: a value means a run is
 * on, none means idle. StartMining fixes the stock at which each tool must stop, asks the game for
 * a first move and starts recording rewards. Each frame then carries out the pending move once the
 * game is ready and asks for the next. When the pending move can be neither collected nor dug,
 * FinishMining ends the run and shows what was recorded.
 */
#include "modes/mining/dig/screen/MiningQuickUI.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/Json.h"
#include "engine/scene/SceneObject.h"
#include "meta/analytics/Analytics.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsExtension.h"
#include "meta/vip/VipComponent.h"
#include "modes/mining/dig/MiningComponent.h"
#include "modes/mining/dig/MiningGame.h"
#include "modes/mining/dig/screen/ActionsUI.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"
#include "modes/mining/dig/screen/MiningQuickPopupUI.h"
#include "modes/mining/dig/screen/RewardsCollectorUI.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(MiningQuickUI, Component) {
    FIELD(DependenciesUI);
    FIELD(QuickMiningPopupUI);
    FIELD(StartButton);
    FIELD(InputBlocker);
    FIELD(Notification);
    METHOD(OpenQuickMiningPopup);
    METHOD(ShowBlockedMessage);
}

void MiningQuickUI::WhenCreated() {
    StartButton->onClick().Add(this, &MiningQuickUI::OpenQuickMiningPopup);
    InputBlocker->onClick().Add(this, &MiningQuickUI::ShowBlockedMessage);
    // Begins idle and hides the blocker, whatever state the scene gave it.
    SetCurrentAction(std::nullopt);
}

void MiningQuickUI::EachFrame() {
    MiningComponent& mining = MiningDependenciesUI::MiningComponent();
    Notification->SetActive(mining.IsMaxShovelsAmount() && mining.IsQuickMiningUnlocked());
    ProcessAction();
}

float MiningQuickUI::AnimationsSpeedMultiplier() const {
    return IsMining() ? MiningDependenciesUI::Config().QuickMining.AnimationsSpeedMultiplier : 1.0f;
}

game::ActionsUI& MiningQuickUI::ActionsUI() const {
    return *DependenciesUI->ActionsUI;
}

// The one place that writes _currentAction, so the blocker is active exactly while a move is
// pending.
void MiningQuickUI::SetCurrentAction(std::optional<QuickMiningAction> action) {
    _currentAction = action;
    InputBlocker->GetSceneObject().SetActive(_currentAction.has_value());
}

void MiningQuickUI::ShowBlockedMessage() {
    UI::ShowGlobalMessage(Localized("mining_ui.quick_mining_block_input"));
}

void MiningQuickUI::OpenQuickMiningPopup() {
    if (IsMining()) {
        return;
    }
    if (const Handle<MiningQuickPopupUI> popup = UI::ShowPopup(QuickMiningPopupUI)) {
        popup->SetTo(this);
    }
}

void MiningQuickUI::StartMining(QuickMiningMode mode) {
    if (IsMining()) {
        return;
    }
    MiningComponent& mining = MiningDependenciesUI::MiningComponent();
    if (!mining.IsQuickMiningUnlocked()) {
        UI::OpenVipShopWithCard(UI::Profile().Vip().GetQuickMiningUnlockedLevelIndex());
        return;
    }
    _mode = mode;
    const MiningConfig::QuickMiningSettings& limits = MiningDependenciesUI::Config().QuickMining;
    // The target is the stock to leave, not the number to spend: 20 shovels with a limit of 15
    // give 5, and 3 shovels give max(0, -12) = 0, so all may go.
    _targetShovelsCount = std::max(0, mining.GetToolResource(MiningToolType::Shovel).GetAmount() - limits.MaxShovels);
    _targetDrillCount = std::max(0, mining.GetToolResource(MiningToolType::Drill).GetAmount() - limits.MaxDrills);
    _targetTntCount = std::max(0, mining.GetToolResource(MiningToolType::Tnt).GetAmount() - limits.MaxTnt);
    // Must follow the targets, since GetActiveTools compares the stocks with them.
    const std::set<MiningToolType> active = GetActiveTools();
    if (active.empty()) {
        // No enabled tool has anything to spend, so no event is sent and no record is opened.
        return;
    }
    SendStartEvent();
    SetCurrentAction(DependenciesUI->Mining().GetQuickMiningNextAction(_mode, active));
    // Opened before the first step, so that the rewards of that step are recorded too.
    DependenciesUI->RewardsCollectorUI->StartCollecting();
    // Tries the first move at once instead of waiting for the next frame.
    ProcessAction();
}

// Reads _mode, so it must be set beforehand. The tool flags are the saved switches, not the active
// tools: an enabled drill with no stock is still sent as true.
void MiningQuickUI::SendStartEvent() const {
    const MiningComponent& mining = MiningDependenciesUI::MiningComponent();
    engine::Json parameters = engine::Json::MakeObject();
    parameters.Set("Mode", EnumName(_mode));
    parameters.Set("UseShovel", mining.IsQuickMiningToolEnabled(MiningToolType::Shovel));
    parameters.Set("UseTNT", mining.IsQuickMiningToolEnabled(MiningToolType::Tnt));
    parameters.Set("UseDrill", mining.IsQuickMiningToolEnabled(MiningToolType::Drill));
    Analytics::SendEvent("QuickMiningsStart", parameters);
}

void MiningQuickUI::ProcessAction() {
    // While the game is not ready the pending move is kept and tried again on the next frame.
    if (!IsMining() || !DependenciesUI->Mining().CanProcessQuickMining()) {
        return;
    }
    const QuickMiningAction action = *_currentAction;
    NotAbleToApplyReason reason = NotAbleToApplyReason::None;
    // Collecting comes first and does not look at the active tools, so an item can be picked up
    // even when the move's tool has reached its target.
    if (ActionsUI().CanCollectItem(action.Position.X, action.Position.Y, reason)) {
        ActionsUI().TryCollectItem(action.Position.X, action.Position.Y);
    } else if (GetActiveTools().contains(action.ToolType) &&
               ActionsUI().CanApplyTool(action.ToolType, action.Position.X, action.Position.Y, reason)) {
        ActionsUI().TryApplyTool(action.ToolType, action.Position.X, action.Position.Y);
    } else {
        FinishMining();
        return;
    }
    // The tools are worked out again because the step may have spent one: a shovel stock that fell
    // from 6 to a target of 5 drops out of the set.
    SetCurrentAction(DependenciesUI->Mining().GetQuickMiningNextAction(_mode, GetActiveTools()));
}

void MiningQuickUI::FinishMining() {
    // Goes idle first, so the blocker is off and the animation speed is back to 1 before the
    // rewards appear.
    SetCurrentAction(std::nullopt);
    const Ref<ReceivedRewards> collected = DependenciesUI->RewardsCollectorUI->StopCollecting();
    if (!collected) {
        return;
    }
    // Joins the grants recorded over the run into one list for a single display; an empty list
    // opens nothing.
    const RewardList rewards = RewardsExtension::Merge(collected->GetList());
    if (!rewards.empty()) {
        UI::ShowRewards(rewards, {}, {}, {}, false, true);
    }
}

std::set<MiningToolType> MiningQuickUI::GetActiveTools() const {
    std::set<MiningToolType> active;
    for (const MiningToolType tool : MiningDependenciesUI::MiningComponent().GetQuickMiningEnabledTools()) {
        if (!IsToolTargetReached(tool)) {
            active.insert(tool);
        }
    }
    return active;
}

bool MiningQuickUI::IsToolTargetReached(MiningToolType toolType) const {
    switch (toolType) {
    case MiningToolType::Shovel:
        return IsTargetShovelsReached();
    case MiningToolType::Drill:
        return IsTargetDrillReached();
    case MiningToolType::Tnt:
        return IsTargetTntReached();
    }
    // A value outside the three tools counts as reached, so GetActiveTools leaves it out.
    return true;
}

bool MiningQuickUI::IsTargetShovelsReached() const {
    // A target of 0 with a stock of 0 counts as reached, so a tool that has run out is never
    // active. The test uses the present stock, so shovels gained during a run can make the tool
    // active again.
    return _targetShovelsCount >=
           MiningDependenciesUI::MiningComponent().GetToolResource(MiningToolType::Shovel).GetAmount();
}

bool MiningQuickUI::IsTargetDrillReached() const {
    return _targetDrillCount >=
           MiningDependenciesUI::MiningComponent().GetToolResource(MiningToolType::Drill).GetAmount();
}

bool MiningQuickUI::IsTargetTntReached() const {
    return _targetTntCount >= MiningDependenciesUI::MiningComponent().GetToolResource(MiningToolType::Tnt).GetAmount();
}

// Mirrors the targets set in StartMining: the stock minus this limit is the target, as in 20 - 15
// = 5, provided the configured limit is not negative.
std::int32_t MiningQuickUI::GetToolLimit(MiningToolType tool) {
    MiningComponent& mining = MiningDependenciesUI::MiningComponent();
    const MiningConfig::QuickMiningSettings& limits = MiningDependenciesUI::Config().QuickMining;
    const std::int32_t stock = mining.GetToolResource(tool).GetAmount();
    switch (tool) {
    case MiningToolType::Shovel:
        return std::min(stock, limits.MaxShovels);
    case MiningToolType::Drill:
        return std::min(stock, limits.MaxDrills);
    case MiningToolType::Tnt:
        return std::min(stock, limits.MaxTnt);
    }
    return 0;
}

}
