/*
 * Draws the teleport's state and turns its buttons into calls on the teleport component. Refresh
 * reads everything anew from the component and keeps no copy, so an action that changes the state
 * calls it again afterwards. Loading, activating and starting each check their conditions before
 * acting, whatever the buttons look like.
 */
#include "meta/modes/TeleportUI.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Slider.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/modes/TeleportComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/audio/SoundFx.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(TeleportUI, Component) {
    FIELD(LockedPanel).Optional();
    FIELD(LockedText).Optional();
    FIELD(LevelNumText).Optional();
    FIELD(Progress).Optional();
    FIELD(ProgressText).Optional();
    FIELD(ReadyToActivateFx).Optional();
    FIELD(LoadAmountText).Optional();
    FIELD(PowerText).Optional();
    FIELD(CanLoadNotification).Optional();
    FIELD(ActivatedObjects).Optional();
    FIELD(NotActivatedObjects).Optional();
    FIELD(ActivateButton);
    FIELD(LoadButton);
    FIELD(StartButton);
    FIELD(StartNotification).Optional();
    FIELD(TeleportInfoUI).Optional();
    FIELD(InfoButton).Optional();
    FIELD(ActivateSound).Optional();
}

namespace {

// Lets Refresh set optional objects without testing each one; an unset handle is skipped.
void ShowIf(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}

void TeleportUI::WhenCreated() {
    ActivateButton->onClick().Add(this, &TeleportUI::Activate);
    LoadButton->onClick().Add(this, &TeleportUI::LoadBatteries);
    StartButton->onClick().Add(this, &TeleportUI::StartLevel);
    if (InfoButton) {
        InfoButton->onClick().Add(this, &TeleportUI::ShowInfo);
    }
    Refresh();
}

void TeleportUI::Refresh() {
    // Without a profile or a configuration the screen is left as it is, since the calls below read
    // the configuration.
    if (!HasProfile() || !Profile().Teleport().Config()) {
        return;
    }
    const TeleportComponent& teleport = Profile().Teleport();
    const bool unlocked = teleport.IsUnlocked();
    ShowIf(LockedPanel, !unlocked);
    if (!unlocked && LockedText) {
        LockedText->SetText(teleport.Config()->Feature->LockedDescription());
    }
    if (LevelNumText) {
        // Levels are counted from 0 and shown from 1.
        LevelNumText->SetText(Localized("common.level", teleport.LevelToPlay() + 1));
    }
    const int need = teleport.BatteriesForActivate();
    if (Progress) {
        Progress->SetMinValue(0.0f);
        Progress->SetMaxValue(static_cast<float>(need));
        Progress->SetValue(static_cast<float>(teleport.LoadedBatteries()));
    }
    if (ProgressText) {
        ProgressText->SetText(Format("{0}/{1}", teleport.LoadedBatteries(), need));
    }
    ShowIf(ReadyToActivateFx, teleport.CanActivate());
    // Activating does nothing until enough batteries are loaded, so the button says so by looking disabled.
    ActivateButton->SetInteractable(teleport.CanActivate());
    if (LoadAmountText) {
        const bool affordable = teleport.CanLoadBatteries();
        const std::string amount =
            Format("{0}/{1}", teleport.BatteriesResourceAmount(), teleport.BatteriesResourceToLoad());
        // A wallet of 12 with at most 5 per load reads 12/5; an empty wallet reads 0/1 in red.
        LoadAmountText->SetText(affordable ? amount : "<style=red>" + amount + "</style>");
    }
    const bool activated = teleport.IsActivated();
    // The enemy's power is scaled with the coefficient stored at activation, so it is written only
    // while a level is open; otherwise the text keeps its last value.
    if (activated && PowerText) {
        const float enemyPower = teleport.GetScaleConfig().PowerUI;
        PowerText->SetText(HeorStatsStringExtensions::ToPowerString(enemyPower));
        UI::SetEnemyPowerColor(*PowerText, static_cast<float>(MainChainComponent::HeroPower()), enemyPower);
    }
    ShowIf(StartNotification, activated && teleport.IsPowerSuitable());
    ShowIf(CanLoadNotification, teleport.CanLoadBatteries());
    // The two lists are opposites: objects of one are shown exactly while those of the other are
    // hidden, so an object belongs in one list at most.
    for (const Handle<SceneObject>& object : ActivatedObjects) {
        ShowIf(object, activated);
    }
    for (const Handle<SceneObject>& object : NotActivatedObjects) {
        ShowIf(object, !activated);
    }
}

void TeleportUI::Activate() {
    TeleportComponent& teleport = Profile().Teleport();
    // The lock is tested here as well because Refresh enables the button by the battery count
    // alone.
    if (!teleport.IsUnlocked() || !teleport.CanActivate()) {
        return;
    }
    if (ActivateSound) {
        ActivateSound->PlaySound();
    }
    teleport.ActivateTeleport();
    Refresh();
}

void TeleportUI::ShowInfo() {
    if (TeleportInfoUI) {
        UI::ShowPopup(TeleportInfoUI);
    }
}

void TeleportUI::LoadBatteries() {
    TeleportComponent& teleport = Profile().Teleport();
    if (!teleport.IsUnlocked()) {
        return;
    }
    if (!teleport.CanLoadBatteries()) {
        UI::ShowGlobalMessage(Localized("teleport_ui.not_enough_batteries"));
        return;
    }
    // One press loads as much as the wallet and the limit per load allow: 12 batteries with a
    // limit of 5 load 5 and leave 7. Nothing is shown if the component returns no rewards.
    const Ref<ReceivedRewards> received = teleport.LoadBatteries(teleport.BatteriesResourceToLoad());
    if (received) {
        UI::ShowRewards(received.Get());
    }
    Refresh();
}

/// A button's action runs amid the objects that the battle's load destroys, so the battle starts on the next frame.
void TeleportUI::StartLevel() {
    if (!Profile().Teleport().IsUnlocked() || !Profile().Teleport().IsActivated()) {
        return;
    }
    // The lambda captures nothing and looks the profile up again, because this view may be gone by
    // the time it runs. Capturing this or the teleport reference would tie the start to objects
    // that need not last until then.
    Loop::Post([] {
        if (const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile()) {
            profile->Teleport().StartLevel();
        }
    });
}

}
