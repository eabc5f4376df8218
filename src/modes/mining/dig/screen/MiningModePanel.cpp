/*
 * Polls the mine's state and writes it into the panel's widgets. Creation takes one of two paths:
 * with the mine unlocked, the buttons get their click handlers and a first refresh runs; otherwise
 * the locked view is set up. After that, each frame refreshes the button, badge and fade from the
 * profile's mining component, while the texts are rewritten when a value behind them has changed.
 */
#include "modes/mining/dig/screen/MiningModePanel.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/campaign/stage_modes/AlternativeModePanel.h"
#include "meta/events/IResource.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/mining/dig/MiningComponent.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(MiningModePanel, Component) {
    FIELD(ModePanel).Optional();
    FIELD(InfoPopupTemplate);
    FIELD(StartButton);
    FIELD(StartButtonNotification);
    FIELD(ToolsContainer);
    FIELD(ToolsText);
    FIELD(LevelText);
    FIELD(InfoButton);
    FIELD(UnlockedContainer);
    FIELD(LockedContainer);
    FIELD(LockedText);
    FIELD(UnactiveFade);
    METHOD(ShowMiningPopup);
    METHOD(ShowInfo);
}

MiningComponent& MiningModePanel::Mining() {
    return Profile().Mining();
}

// Dereferences the component's config without a check, so callers test Mining().Config() first, as
// IsUnlocked and the locked branch of WhenCreated do.
const MiningConfig& MiningModePanel::Config() {
    return *Mining().Config();
}

bool MiningModePanel::IsUnlocked() {
    // The order matters: Mining() reads the profile and so must come after HasProfile().
    return HasProfile() && Mining().Config() && Mining().Unlocked();
}

bool MiningModePanel::CanContinue() {
    return Mining().GetToolResource(MiningToolType::Shovel).CanConsume(1) ||
           Mining().GetToolResource(MiningToolType::Drill).CanConsume(1) ||
           Mining().GetToolResource(MiningToolType::Tnt).CanConsume(1);
}

void MiningModePanel::WhenCreated() {
    if (IsUnlocked()) {
        // Earlier listeners are dropped before adding, so that one click runs one handler.
        StartButton->onClick().Clear();
        StartButton->onClick().Add(this, &MiningModePanel::ShowMiningPopup);
        InfoButton->onClick().Clear();
        InfoButton->onClick().Add(this, &MiningModePanel::ShowInfo);
        RefreshUI();
        return;
    }
    StartButton->SetInteractable(false);
    ToolsContainer->SetActive(false);
    UnlockedContainer->SetActive(false);
    InfoButton->GetSceneObject().SetActive(false);
    UnactiveFade->SetActive(false);
    LockedContainer->SetActive(true);
    // IsUnlocked() is also false without a profile or a config, so both are tested again before
    // the feature's description is read.
    if (HasProfile() && Mining().Config() && Config().Feature) {
        LockedText->SetText(Config().Feature->LockedDescription());
    }
}

void MiningModePanel::EachFrame() {
    RefreshUI();
}

void MiningModePanel::RefreshUI() {
    if (!IsUnlocked()) {
        return;
    }
    RefreshTexts();
    StartButton->SetInteractable(true);
    StartButtonNotification->SetActive(Mining().NeedShowNotification(false));
    UnactiveFade->SetActive(!CanContinue());
}

void MiningModePanel::RefreshTexts() {
    const IReplenishingResource& shovels = Mining().ShovelResource();
    const auto shown = std::make_tuple(shovels.GetAmount(), shovels.GetMaxAmount(), Mining().GetModel().Level,
                                       Localization::Language());
    // An empty _shownTexts equals no tuple, so the first call writes the texts. Later calls return
    // here until a value changes; the language is part of the tuple so that switching it rewrites
    // them too.
    if (_shownTexts == shown) {
        return;
    }
    _shownTexts = shown;
    // With 3 shovels of at most 5 this gives "3/5".
    ToolsText->SetText(Format("{0}/{1}", std::get<0>(shown), std::get<1>(shown)));
    LevelText->SetText(Localized("mining_ui.level_meters", std::get<2>(shown)));
}

void MiningModePanel::ShowMiningPopup() {
    UI::OpenMiningGame();
}

void MiningModePanel::ShowInfo() {
    UI::ShowPopup(InfoPopupTemplate);
}

}
