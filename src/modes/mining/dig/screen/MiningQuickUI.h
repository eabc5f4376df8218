#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/cosmetic/MiningToolType.h"
#include "modes/mining/dig/QuickMiningAction.h"
#include "modes/mining/dig/QuickMiningMode.h"

#include <optional>
#include <set>

namespace game {

class ActionsUI;
class Button;
class MiningDependenciesUI;
class MiningQuickPopupUI;

/// Quick mining in the mining window: the game plays the field for the player, one proposed move at a time through
/// the same bridge as the player's touches, each after the previous one has played out, until a proposal can no
/// longer be carried out. Then the run's rewards are shown together. While it runs, animations play faster and a
/// blocker takes the touches.
class MiningQuickUI final : public Component {
public:
    Handle<MiningDependenciesUI> DependenciesUI;
    Handle<MiningQuickPopupUI> QuickMiningPopupUI;
    Handle<game::Button> StartButton;
    Handle<game::Button> InputBlocker;
    Handle<engine::SceneObject> Notification;

    /// The next move of the running run; none while idle.
    const std::optional<QuickMiningAction>& CurrentAction() const { return _currentAction; }
    bool IsMining() const { return _currentAction.has_value(); }
    /// The stocks at which the running run stops spending each tool.
    std::int32_t TargetShovelsCount() const { return _targetShovelsCount; }
    std::int32_t TargetDrillCount() const { return _targetDrillCount; }
    std::int32_t TargetTntCount() const { return _targetTntCount; }
    QuickMiningMode Mode() const { return _mode; }
    float AnimationsSpeedMultiplier() const;
    game::ActionsUI& ActionsUI() const;

    void OpenQuickMiningPopup();
    void StartMining(QuickMiningMode mode);
    /// One step of the run.
    void ProcessAction();
    /// The enabled tools whose stock is still above the run's target.
    std::set<MiningToolType> GetActiveTools() const;
    bool IsToolTargetReached(MiningToolType toolType) const;
    bool IsTargetShovelsReached() const;
    bool IsTargetDrillReached() const;
    bool IsTargetTntReached() const;
    /// The most of the tool that one run may spend now.
    static std::int32_t GetToolLimit(MiningToolType tool);
    void ShowBlockedMessage();

private:
    std::optional<QuickMiningAction> _currentAction;
    std::int32_t _targetShovelsCount = 0;
    std::int32_t _targetDrillCount = 0;
    std::int32_t _targetTntCount = 0;
    QuickMiningMode _mode = QuickMiningMode::Balance;

    void WhenCreated() override;
    void EachFrame() override;
    void SetCurrentAction(std::optional<QuickMiningAction> action);
    void FinishMining();
    void SendStartEvent() const;
};

}
