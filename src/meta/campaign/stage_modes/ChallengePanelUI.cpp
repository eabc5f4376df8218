/*
 * Draws the challenges' panel from the profile's challenges component and leads from it to the
 * start popup. Creation fills in everything once; after that each frame refreshes only the
 * tickets, the timer and the marks for being able to start, while the icon, caption, rewards and
 * stage stay as created. The last drawn ticket count and remaining time are remembered, so that
 * texts are rebuilt only on a change. The start step compares the game's last battle result with a
 * static one to decide whether to reopen the popup.
 */
#include "meta/campaign/stage_modes/ChallengePanelUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/campaign/result/BattleResult.h"
#include "meta/campaign/stage_modes/AlternativeModesStartUI.h"
#include "meta/campaign/stage_modes/ChallengesComponent.h"
#include "meta/campaign/views/TimeControllerTextUI.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ChallengePanelUI, Component) {
    FIELD(Icon).Optional();
    FIELD(Rewards).Optional();
    FIELD(Caption).Optional();
    FIELD(LockedText).Optional();
    FIELD(AttempsText).Optional();
    FIELD(Locked).Optional();
    FIELD(UnactiveFade).Optional();
    FIELD(StartButton);
    FIELD(Notification).Optional();
    FIELD(InfoPopupTemplate).Optional();
    FIELD(TimerContainer).Optional();
    FIELD(TimerText).Optional();
    FIELD(StageText).Optional();
    METHOD(OnPlay);
    METHOD(ShowInfo);
}

namespace {

// A missing optional object is passed over, so callers need not test for it.
void ShowIf(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Asked first by WhenCreated, WhenStarted, EachFrame and OnPlay. RefreshState, UpdateTimer and
// ShowTickets use the profile without a test of their own and rely on that.
bool HasChallenges() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && profile->Challenges().Config();
}

}

void ChallengePanelUI::WhenCreated() {
    if (!HasChallenges()) {
        return;
    }
    ChallengesComponent& challenges = Profile().Challenges();
    Challenge = challenges.Challenge();
    const bool unlocked = challenges.Unlocked();
    if (Icon) {
        // An empty challenge list gives no challenge; the icon then keeps the sprite it already
        // has.
        if (Challenge) {
            Icon->SetSprite(Challenge->Icon);
        }
        Icon->GetSceneObject().SetActive(unlocked);
    }
    if (Caption) {
        Caption->SetText(Localized("ChallengeCaption", challenges.Stage()));
    }
    ShowTickets();
    RefreshState();
    if (Rewards) {
        Rewards->Init(challenges.Config()->GetRewards(challenges.Stage()), true);
    }
    if (StageText) {
        StageText->SetText(std::to_string(challenges.Stage()));
    }
    UpdateTimer();
}

/// Each challenge battle's result reopens the start popup once.
void ChallengePanelUI::WhenStarted() {
    if (!HasChallenges()) {
        return;
    }
    const Ref<BattleResult>& result = Game::LastBattleResult();
    // Results are compared by identity, and the static field outlives the panel, so a panel
    // created again after the same battle does not reopen the popup.
    if (result && result != LastBattleResult && result->Type == Profile().Challenges().BattleType()) {
        // Stored before OnPlay, so the result counts as handled even when OnPlay returns early
        // because the mode is locked.
        LastBattleResult = result;
        OnPlay();
    }
}

void ChallengePanelUI::RefreshState() {
    ChallengesComponent& challenges = Profile().Challenges();
    const bool unlocked = challenges.Unlocked();
    if (unlocked) {
        const bool canStart = challenges.CanStart();
        ShowIf(Notification, canStart);
        ShowIf(UnactiveFade, !canStart);
    } else {
        // A locked panel shows neither the badge nor the fade; Locked alone marks it.
        ShowIf(Notification, false);
        ShowIf(UnactiveFade, false);
        if (LockedText && challenges.Feature()) {
            LockedText->SetText(challenges.Feature()->LockedDescription());
        }
    }
    ShowIf(Locked, !unlocked);
    // Only the lock disables the button. With no tickets left it still opens the start popup.
    StartButton->SetInteractable(unlocked);
}

/// Redraws the timer only when the remaining time has moved on.
void ChallengePanelUI::UpdateTimer() {
    ChallengesComponent& challenges = Profile().Challenges();
    const bool hasTickets = challenges.GetTickets() > 0;
    ShowIf(TimerContainer, !hasTickets);
    if (hasTickets || !TimerText) {
        // Forgetting the drawn time makes the next countdown draw its text even when it begins at
        // the same value as the last one drawn.
        _shownRemain = -1;
        return;
    }
    const int remain = challenges.GetRefillRemainTime();
    if (remain != _shownRemain) {
        _shownRemain = remain;
        TimerText->Text->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
    }
}

/// Tickets spent or bought in the start popup show at once, as the timer beside them does.
void ChallengePanelUI::ShowTickets() {
    ChallengesComponent& challenges = Profile().Challenges();
    const int tickets = challenges.GetTickets();
    // The remembered count starts at -1, so the first call draws even for 0 tickets. With 2
    // tickets and 5 free attempts the text reads "2/5"; a change of the free attempts alone does
    // not redraw it.
    if (!AttempsText || tickets == _shownTickets) {
        return;
    }
    _shownTickets = tickets;
    AttempsText->SetText(std::to_string(tickets) + "/" + std::to_string(challenges.FreeAttempts()));
}

void ChallengePanelUI::EachFrame() {
    if (!HasChallenges()) {
        return;
    }
    ShowTickets();
    UpdateTimer();
    if (Profile().Challenges().Unlocked()) {
        // Tickets spent in the start popup leave no badge that still asks the player to play.
        const bool canStart = Profile().Challenges().CanStart();
        ShowIf(UnactiveFade, !canStart);
        ShowIf(Notification, canStart);
    }
}

void ChallengePanelUI::OnPlay() {
    // The lock is tested here as well as on the button, because WhenStarted calls this method
    // directly.
    if (!HasChallenges() || !Profile().Challenges().Unlocked()) {
        return;
    }
    ChallengesComponent& challenges = Profile().Challenges();
    // The popup shows nothing of the mode until Init hands it the component, which is skipped when
    // no popup opened.
    if (const Handle<AlternativeModesStartUI> popup = UI::ShowPopup(challenges.StartUI())) {
        popup->Init(challenges);
    }
}

void ChallengePanelUI::ShowInfo() {
    if (InfoPopupTemplate) {
        UI::ShowPopup(InfoPopupTemplate);
    }
}

}
