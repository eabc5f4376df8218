/*
 * Connects the entries of the modes list to the profile components behind them. The base class
 * answers for the feature, the notification, the start popup and the battle type by asking
 * StageMode, which the stage modes override to return their own component. Metro replaces the
 * popup with its map, while the cinema and the rollback chain take their feature and notification
 * from elsewhere. Nothing is cached here: the current profile is looked up on each call, so
 * entries keep working when it changes or is absent.
 */
#include "meta/campaign/stage_modes/IAlternativeModeInfo.h"

#include "engine/reflect/Describe.h"
#include "meta/campaign/stage_modes/AlternativeModePanel.h"
#include "meta/campaign/stage_modes/AlternativeModesStartUI.h"
#include "meta/campaign/stage_modes/ChallengesComponent.h"
#include "meta/campaign/stage_modes/GoldRushComponent.h"
#include "meta/campaign/stage_modes/ShoppingComponent.h"
#include "meta/campaign/stage_modes/TowerComponent.h"
#include "meta/campaign/stage_modes/ZooComponent.h"
#include "meta/campaign/stage_modes/metro/MetroComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/modes/AdCinemaComponent.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(IAlternativeModeInfo) {
    FIELD(Panel);
}

DESCRIBE(ChallengesAlternativeMode, IAlternativeModeInfo) {}

DESCRIBE(GoldRushAlternativeMode, IAlternativeModeInfo) {}

DESCRIBE(ShoppingAlternativeMode, IAlternativeModeInfo) {}

DESCRIBE(ZooAlternativeMode, IAlternativeModeInfo) {}

DESCRIBE(TowerAlternativeMode, IAlternativeModeInfo) {}

DESCRIBE(MetroAlternativeMode, IAlternativeModeInfo) {
    FIELD(MetroMapUI);
}

DESCRIBE(RollbackChainAlternativeMode, IAlternativeModeInfo) {}

DESCRIBE(AdCinemaAlternativeMode, IAlternativeModeInfo) {
    FIELD(CinemaUI);
    FIELD(CinemaFeature).Optional();
}

namespace {

// Null while there is no current profile, so every caller tests it.
PlayerProfile* CurrentProfile() {
    return IGetCurrentPlayer::Profile().Get();
}

}

const FeatureConfig* IAlternativeModeInfo::Feature() const {
    const IStageModeComponent* mode = StageMode();
    // No mode means no feature, which callers have to expect.
    return mode ? mode->Feature() : nullptr;
}

bool IAlternativeModeInfo::NeedShowNotification(bool byAds) const {
    IStageModeComponent* mode = StageMode();
    // An entry whose mode is unavailable never asks for attention.
    return mode && mode->NeedShowNotification(byAds);
}

void IAlternativeModeInfo::ShowStartUI() const {
    IStageModeComponent* mode = StageMode();
    if (!mode) {
        return;
    }
    // The popup is shared by the stage modes, so it has to be told which of them it serves. The
    // mode is passed by reference and stays owned by the profile side, not by the popup.
    if (const Handle<AlternativeModesStartUI> popup = UI::ShowPopup(mode->StartUI())) {
        popup->Init(*mode);
    }
}

bool IAlternativeModeInfo::ListsBattleType(BattleType battleType) const {
    const IStageModeComponent* mode = StageMode();
    // An unavailable mode matches no battle type.
    return mode && mode->BattleType() == battleType;
}

// A component without its configuration counts as no mode at all, which spares the base methods a
// second test. The other stage modes below follow the same rule.
IStageModeComponent* ChallengesAlternativeMode::StageMode() const {
    PlayerProfile* profile = CurrentProfile();
    return profile && profile->Challenges().Config() ? &profile->Challenges() : nullptr;
}

IStageModeComponent* GoldRushAlternativeMode::StageMode() const {
    PlayerProfile* profile = CurrentProfile();
    return profile && profile->GoldRush().Config() ? &profile->GoldRush() : nullptr;
}

IStageModeComponent* ShoppingAlternativeMode::StageMode() const {
    PlayerProfile* profile = CurrentProfile();
    return profile && profile->Shopping().Config() ? &profile->Shopping() : nullptr;
}

IStageModeComponent* ZooAlternativeMode::StageMode() const {
    PlayerProfile* profile = CurrentProfile();
    return profile && profile->Zoo().Config() ? &profile->Zoo() : nullptr;
}

IStageModeComponent* TowerAlternativeMode::StageMode() const {
    PlayerProfile* profile = CurrentProfile();
    return profile && profile->Tower().Config() ? &profile->Tower() : nullptr;
}

bool MetroAlternativeMode::Show() const {
    const FeatureConfig* feature = Feature();
    // Only a disabled feature hides the entry. With no feature, which includes having no metro
    // configuration, it is still shown.
    return !feature || !feature->IsDisabled();
}

IStageModeComponent* MetroAlternativeMode::StageMode() const {
    PlayerProfile* profile = CurrentProfile();
    return profile && profile->Metro().Config() ? &profile->Metro() : nullptr;
}

void MetroAlternativeMode::ShowStartUI() const {
    // The map opens without an Init call, unlike the common start popup, and without testing that
    // the metro is available.
    UI::ShowPopup(MetroMapUI);
}

const FeatureConfig* AdCinemaAlternativeMode::Feature() const {
    // The feature comes from the entry's own data rather than from a stage mode, and may be null
    // because the field is optional.
    return CinemaFeature.Get();
}

bool AdCinemaAlternativeMode::NeedShowNotification(bool byAds) const {
    PlayerProfile* profile = CurrentProfile();
    // The cinema has no notification of the kind asked for with byAds, so that question is
    // answered with false at once.
    if (byAds || !profile || !profile->AdCinema().Config()) {
        return false;
    }
    // A missing feature counts as unlocked; a feature that is set must be unlocked before the
    // component is asked.
    return (!CinemaFeature || CinemaFeature->IsUnlocked()) && profile->AdCinema().NeedShowNotification();
}

void AdCinemaAlternativeMode::ShowStartUI() const {
    UI::ShowPopup(CinemaUI);
}

const FeatureConfig* RollbackChainAlternativeMode::Feature() const {
    PlayerProfile* profile = CurrentProfile();
    // The configuration is tested before its Feature is read, so a missing profile or
    // configuration gives null.
    return profile && profile->RollbackChain().Config() ? profile->RollbackChain().Config()->Feature.Get() : nullptr;
}

bool RollbackChainAlternativeMode::NeedShowNotification(bool byAds) const {
    PlayerProfile* profile = CurrentProfile();
    // Here byAds is passed on, so the component itself decides for both kinds of notification. The
    // tests before it stop the call when there is no profile or configuration.
    return profile && profile->RollbackChain().Config() && profile->RollbackChain().NeedShowNotification(byAds);
}

}
