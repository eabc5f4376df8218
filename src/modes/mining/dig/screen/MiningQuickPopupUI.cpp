/*
 * Lets the player choose the mode and tools of a quick-mining run and then starts it. The choices
 * live in the mining component, not here: a click writes to the component, and the markers are
 * then redrawn from what it holds. MiningQuickUI opens the popup and calls SetTo, which supplies
 * the counts, the visible button and the target of the later start.
 */
#include "modes/mining/dig/screen/MiningQuickPopupUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/vip/VipComponent.h"
#include "modes/mining/dig/MiningComponent.h"
#include "modes/mining/dig/screen/MiningQuickModeButtonUI.h"
#include "modes/mining/dig/screen/MiningQuickToolToggleUI.h"
#include "modes/mining/dig/screen/MiningQuickUI.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(MiningQuickPopupUI, Component) {
    FIELD(ModalWindow);
    FIELD(StartButton);
    FIELD(BuyCardButton);
    FIELD(ModeButtons);
    FIELD(ToolToggles);
    METHOD(BuyCard);
    METHOD(StartMining);
}

MiningComponent& MiningQuickPopupUI::Mining() {
    return Profile().Mining();
}

void MiningQuickPopupUI::WhenCreated() {
    BuyCardButton->onClick().Add(this, &MiningQuickPopupUI::BuyCard);
    StartButton->onClick().Add(this, &MiningQuickPopupUI::StartMining);
    for (const Handle<MiningQuickModeButtonUI>& button : ModeButtons) {
        // The callback holds a handle and tests it, so a click arriving after the popup is gone
        // does nothing.
        button->SetSelectAction([self = Handle<MiningQuickPopupUI>(this)](QuickMiningMode mode) {
            if (self) {
                self->SetActiveMode(mode);
            }
        });
    }
    for (const Handle<MiningQuickToolToggleUI>& toggle : ToolToggles) {
        toggle->SetToggleAction([self = Handle<MiningQuickPopupUI>(this)](MiningToolType tool, bool enabled) {
            if (self) {
                self->OnToolToggled(tool, enabled);
            }
        });
    }
    RefreshModeButtons();
    RefreshToolToggles();
}

void MiningQuickPopupUI::SetTo(Handle<game::MiningQuickUI> miningQuickUI) {
    _miningQuickUI = miningQuickUI;
    for (const Handle<MiningQuickToolToggleUI>& toggle : ToolToggles) {
        // Shows what a run could spend now: with 20 in stock and a limit of 15 it is 15, with 3 in
        // stock it is 3.
        toggle->SetCount(StringExtensions::ToCurrenyString(MiningQuickUI::GetToolLimit(toggle->Tool)));
    }
    // Exactly one of the two buttons is shown, depending on the unlock.
    const bool unlocked = Mining().IsQuickMiningUnlocked();
    BuyCardButton->GetSceneObject().SetActive(!unlocked);
    StartButton->GetSceneObject().SetActive(unlocked);
}

void MiningQuickPopupUI::SetActiveMode(QuickMiningMode mode) {
    // Choosing the mode already saved neither writes it again nor redraws the buttons.
    if (mode == Mining().GetQuickMiningMode()) {
        return;
    }
    Mining().SetQuickMiningMode(mode);
    RefreshModeButtons();
}

void MiningQuickPopupUI::OnToolToggled(MiningToolType toolType, bool enabled) {
    Mining().SetQuickMiningToolEnabled(toolType, enabled);
    // The toggle did not change its own marker on the click, so this redraw is what makes the new
    // state visible.
    RefreshToolToggles();
}

void MiningQuickPopupUI::RefreshModeButtons() {
    const QuickMiningMode saved = Mining().GetQuickMiningMode();
    for (const Handle<MiningQuickModeButtonUI>& button : ModeButtons) {
        button->SetSelected(button->Mode == saved);
    }
}

void MiningQuickPopupUI::RefreshToolToggles() {
    for (const Handle<MiningQuickToolToggleUI>& toggle : ToolToggles) {
        toggle->SetSelected(Mining().IsQuickMiningToolEnabled(toggle->Tool));
    }
}

void MiningQuickPopupUI::BuyCard() {
    UI::OpenVipShopWithCard(Profile().Vip().GetQuickMiningUnlockedLevelIndex());
}

void MiningQuickPopupUI::StartMining() {
    ModalWindow->Close();
    // Empty if SetTo was never called or the window is gone; the popup then just closes. The mode
    // is read from the saved choice, and StartMining there checks the unlock again.
    if (_miningQuickUI) {
        _miningQuickUI->StartMining(Mining().GetQuickMiningMode());
    }
}

}
