/*
 * Binds one ticket mode to its panel in the modes list. The mode is looked up through Config at
 * each use instead of being kept, so the methods that need it first check that the profile has it.
 * WhenCreated wires the buttons, takes the scale and the rewards, and only then lets EachFrame
 * refresh. A refresh compares the values with those last written and sets a text only when its
 * value differs. A tap on start leads to the mode's popup or, without one, straight into the
 * battle.
 */
#include "meta/campaign/stage_modes/StageModePanel.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/result/BattleResult.h"
#include "meta/campaign/stage_modes/AlternativeModesStartUI.h"
#include "meta/campaign/stage_modes/ChallengesComponent.h"
#include "meta/campaign/stage_modes/GoldRushComponent.h"
#include "meta/campaign/stage_modes/ShoppingComponent.h"
#include "meta/campaign/stage_modes/TowerComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/MainChainLevels.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

// The mode kinds carry no fields: the type chosen for Config alone tells which component the panel
// shows.
DESCRIBE(StageModePanel::IStageMode) {}
DESCRIBE(StageModePanel::GoldRush, StageModePanel::IStageMode) {}
DESCRIBE(StageModePanel::Shopping, StageModePanel::IStageMode) {}
DESCRIBE(StageModePanel::Tower, StageModePanel::IStageMode) {}
DESCRIBE(StageModePanel::Challenges, StageModePanel::IStageMode) {}

DESCRIBE(StageModePanel, Component) {
    FIELD(InfoPopupTemplate).Optional();
    FIELD(ItemListUI).Optional();
    FIELD(CaptionText);
    FIELD(CaptionString);
    FIELD(FreeStartButton);
    FIELD(FreeStartNotification).Optional();
    FIELD(AdsNotification).Optional();
    FIELD(RemainText);
    FIELD(PowerText);
    FIELD(PlaceText).Optional();
    FIELD(InfoButton).Optional();
    FIELD(UnlockedContainer).Optional();
    FIELD(LockedContainer).Optional();
    FIELD(LockedText).Optional();
    FIELD(UnactiveFade).Optional();
    FIELD(Config);
    METHOD(StartLevel);
    METHOD(ShowInfo);
    METHOD(FastComplete);
    METHOD(GetTicketByAds);
}

namespace {

// Optional objects may be left unset in the panel's content, so an empty handle is passed over.
void ShowIf(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

PlayerProfile* CurrentProfile() {
    return IGetCurrentPlayer::Profile().Get();
}

}

// A component without a configuration counts as absent, as does a missing profile; callers get
// null for both and leave the panel as it is.
IStageModeComponent* StageModePanel::GoldRush::Mode() const {
    PlayerProfile* profile = CurrentProfile();
    return profile && profile->GoldRush().Config() ? &profile->GoldRush() : nullptr;
}

IStageModeComponent* StageModePanel::Shopping::Mode() const {
    PlayerProfile* profile = CurrentProfile();
    return profile && profile->Shopping().Config() ? &profile->Shopping() : nullptr;
}

IStageModeComponent* StageModePanel::Tower::Mode() const {
    PlayerProfile* profile = CurrentProfile();
    return profile && profile->Tower().Config() ? &profile->Tower() : nullptr;
}

IStageModeComponent* StageModePanel::Challenges::Mode() const {
    PlayerProfile* profile = CurrentProfile();
    return profile && profile->Challenges().Config() ? &profile->Challenges() : nullptr;
}

IStageModeComponent* StageModePanel::Mode() const {
    return Config ? Config->Mode() : nullptr;
}

void StageModePanel::WhenCreated() {
    IStageModeComponent* mode = Mode();
    if (!mode) {
        return;
    }
    if (!mode->Unlocked()) {
        ShowLocked(*mode);
        return;
    }
    // Cleared first so that a tap runs StartLevel once, with no handler left from before.
    FreeStartButton->onClick().Clear();
    FreeStartButton->onClick().Add(this, &StageModePanel::StartLevel);
    if (InfoButton) {
        InfoButton->onClick().Add(this, &StageModePanel::ShowInfo);
    }
    // Taken once, so the shown enemy power stays that of this moment even if the mode's stage or
    // coefficient moves on while the panel lives.
    ScaleConfig = mode->GetScaleConfig();
    if (ItemListUI) {
        const std::vector<Ref<IReward>> rewards = mode->GetRewards();
        ItemListUI->GetSceneObject().SetActive(!rewards.empty());
        ItemListUI->Init(rewards, true);
    }
    // Set only on the unlocked path: a panel made for a locked or absent mode has returned by now,
    // and EachFrame leaves it alone.
    _created = true;
    RefreshUI();
    ReopenAfterBattle(*mode);
}

void StageModePanel::ShowLocked(IStageModeComponent& mode) {
    ShowIf(LockedContainer, true);
    ShowIf(UnlockedContainer, false);
    ShowIf(UnactiveFade, false);
    FreeStartButton->SetInteractable(false);
    if (LockedText && mode.Feature()) {
        LockedText->SetText(mode.Feature()->LockedDescription());
    }
}

/// Each battle result of the panel's mode brings its start popup back once.
void StageModePanel::ReopenAfterBattle(IStageModeComponent& mode) {
    const Ref<BattleResult>& result = Game::LastBattleResult();
    // The static remembers the handled result across panels, so a panel made again after the same
    // battle does not open the popup twice. A result of another mode is left unrecorded, for that
    // mode's own panel to take.
    if (result && result != LastBattleResult && result->Type == mode.BattleType()) {
        LastBattleResult = result;
        StartLevel();
    }
}

void StageModePanel::EachFrame() {
    if (_created) {
        RefreshUI();
    }
}

// Runs every frame, and also after a ticket for an advertisement. LanguageChanged must come before
// ShowCaption, since it clears the remembered stage that would otherwise keep the caption in the
// old language.
void StageModePanel::RefreshUI() {
    IStageModeComponent* mode = Mode();
    if (!mode) {
        return;
    }
    const bool unlocked = mode->Unlocked();
    LanguageChanged();
    ShowCaption(mode->StageText());
    ShowPower();
    FreeStartButton->SetInteractable(unlocked);
    // The free badge wins: the advertisement badge is asked for only when the free one is hidden,
    // so the two are not shown together.
    const bool freeBadge = unlocked && mode->NeedShowNotification(false);
    ShowIf(FreeStartNotification, freeBadge);
    ShowTickets(mode->GetTickets(), mode->FreeAttempts());
    ShowIf(AdsNotification, !freeBadge && mode->NeedShowNotification(true));
    if (PlaceText) {
        ShowPlace(mode->Place());
    }
    // The fade marks an unlocked mode without tickets; a locked one has its own container and
    // stays unfaded.
    ShowIf(UnactiveFade, unlocked && !CanContinue());
}

bool StageModePanel::LanguageChanged() {
    if (!_shownLanguage.Changed()) {
        return false;
    }
    _shownStage.reset();
    return true;
}

// An empty optional equals no string, so the first call after creation or a language change writes
// the text even when the stage is an empty string.
void StageModePanel::ShowCaption(const std::string& stage) {
    if (_shownStage == stage) {
        return;
    }
    _shownStage = stage;
    CaptionText->SetText(Localized(CaptionString, stage));
}

/// The enemies' power and its colour, which compares it with the hero's at the campaign's level.
void StageModePanel::ShowPower() {
    const float enemyPower = ScaleConfig.PowerUI;
    if (_shownEnemyPower != enemyPower) {
        _shownEnemyPower = enemyPower;
        PowerText->SetText(HeorStatsStringExtensions::ToPowerString(enemyPower));
    }
    const int heroPower = MainChainComponent::HeroPower();
    // The campaign level is part of the key although it is not passed on below: the colour depends
    // on it too, so a new level must recolour the text even with both powers unchanged.
    const std::tuple<int, int, float> colorOf{heroPower, MainChainLevels::Level(), enemyPower};
    if (_shownPowerColorOf != colorOf) {
        _shownPowerColorOf = colorOf;
        UI::SetEnemyPowerColor(*PowerText, static_cast<float>(heroPower), enemyPower);
    }
}

// The first number may exceed the second: with 2 free attempts and a third ticket from an
// advertisement the text reads "3/2".
void StageModePanel::ShowTickets(int tickets, int freeAttempts) {
    const std::pair<int, int> shown{tickets, freeAttempts};
    if (_shownTickets != shown) {
        _shownTickets = shown;
        RemainText->SetText(std::to_string(tickets) + "/" + std::to_string(freeAttempts));
    }
}

void StageModePanel::ShowPlace(int place) {
    if (_shownPlace != place) {
        _shownPlace = place;
        PlaceText->SetText(std::to_string(place));
    }
}

bool StageModePanel::CanContinue() {
    IStageModeComponent* mode = Mode();
    return mode && mode->GetTickets() > 0;
}

// With a popup the mode is only handed over, without asking CanStart, so the popup opens even when
// no ticket is left. Without one the battle starts at once, provided the mode allows it.
void StageModePanel::StartLevel() {
    IStageModeComponent* mode = Mode();
    if (!mode) {
        return;
    }
    if (mode->StartUI()) {
        if (const Handle<AlternativeModesStartUI> popup = UI::ShowPopup(mode->StartUI())) {
            popup->Init(*mode);
        }
        return;
    }
    if (mode->CanStart()) {
        mode->Start();
    }
}

void StageModePanel::ShowInfo() {
    if (InfoPopupTemplate) {
        UI::ShowPopup(InfoPopupTemplate);
    }
}

void StageModePanel::FastComplete() {
    IStageModeComponent* mode = Mode();
    if (mode && mode->CanStart()) {
        mode->FastComplete();
    }
}

void StageModePanel::GetTicketByAds() {
    IStageModeComponent* mode = Mode();
    // True lets the mode tell the player why no advertisement can be had; the panel itself adds no
    // message.
    if (!mode || !mode->CanGetTicketByAds(true)) {
        return;
    }
    // The callback may come after the panel is gone, so it holds a handle, which it tests before
    // use, and not a bare pointer.
    mode->GetTicketByAds([panel = Handle<StageModePanel>(this)](bool success) {
        if (success && panel) {
            panel->RefreshUI();
        }
    });
}

}
