#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/rewards/cosmetic/MiningToolType.h"
#include "modes/mining/dig/QuickMiningMode.h"

#include <vector>

namespace game {

class Button;
class MiningComponent;
class MiningQuickModeButtonUI;
class MiningQuickToolToggleUI;
class MiningQuickUI;
class ModalWindow;

/// The quick-mining popup: the mode and the tools of the next run, saved as they are chosen, and the start. While
/// quick mining is locked it offers the VIP card that unlocks it instead.
class MiningQuickPopupUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<game::Button> StartButton;
    Handle<game::Button> BuyCardButton;
    std::vector<Handle<MiningQuickModeButtonUI>> ModeButtons;
    std::vector<Handle<MiningQuickToolToggleUI>> ToolToggles;

    static MiningComponent& Mining();

    void SetTo(Handle<game::MiningQuickUI> miningQuickUI);
    void SetActiveMode(QuickMiningMode mode);
    void OnToolToggled(MiningToolType toolType, bool enabled);
    void RefreshModeButtons();
    void RefreshToolToggles();
    void BuyCard();
    void StartMining();

private:
    Handle<game::MiningQuickUI> _miningQuickUI;

    void WhenCreated() override;
};

}
