/*
 * Shows the player's place on one leaderboard, a tooltip when that place has changed, and the
 * heroes of the top entries. At start it takes the board from the profile, compares its place with
 * the last seen one and requests the entries; the answer may refresh the heroes and raise the
 * tooltip again. The place text and the tooltip are driven each frame. CheckNeedTooltip just sets
 * flags and a timer, which StepTooltip acts on.
 */
#include "meta/leagues/screens/LeaderboardPlaceUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "meta/events/cascade/CascadeTypeConfig.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/leagues/screens/LeaderboardEntriesUI.h"
#include "meta/leagues/screens/LeaderboardHeroUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/LeaderboardRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ShowHideEffect.h"

namespace game {

DESCRIBE(LeaderboardPlaceUI, BehaviourWithPlayerProfile) {
    FIELD(LeaderboardType);
    FIELD(PlaceText);
    FIELD(HeroUis).Optional();
    FIELD(Tooltip);
    FIELD(TooltipText);
    FIELD(TooltipShowEffectTime).Optional();
    FIELD(TooltipScaleCurve).Optional();
    FIELD(TooltipAlphaCurve).Optional();
    FIELD(TooltipVisibleTime).Optional();
    FIELD(OvertookText);
    FIELD(OvertookFirstText);
    FIELD(OvertakenText);
}

// --- Life of the widget ---------------------------------------------------------------------------------------------

void LeaderboardPlaceUI::WhenStarted() {
    // The object is switched off directly, so the start does not rely on the effect reporting a
    // state change.
    Tooltip->GetSceneObject().SetActive(false);
    TooltipShowHide = New<ShowHideEffect>(TooltipShowEffectTime, TooltipScaleCurve, TooltipAlphaCurve);
    TooltipShowHide->SetTarget(Tooltip);
    TooltipShowHide->OnStateChanged.Add(this, &LeaderboardPlaceUI::OnTooltipStateChanged);
    TooltipShowHide->HideImmediate();
    _leaderboard = Profile().League().GetLeaderboard(LeaderboardType);
    if (_leaderboard) {
        // The known place is compared before FillHeroes sends its request, which then has to
        // report just a move made by the answer.
        CheckNeedTooltip(*_leaderboard);
    }
    FillHeroes();
    RefreshPlaceText();
}

void LeaderboardPlaceUI::WhenDestroyed() {
    // The effect is created in WhenStarted, so it is still null if the widget is destroyed before
    // that.
    if (TooltipShowHide) {
        TooltipShowHide->OnStateChanged.RemoveAll(this);
    }
}

void LeaderboardPlaceUI::EachFrame() {
    // The text is read from the board again each frame, so a changed place shows without an event.
    RefreshPlaceText();
    // Unscaled time keeps the tooltip moving while game time is slowed or paused.
    StepTooltip(engine::Time::UnscaledDelta());
}

// --- The place and its tooltip --------------------------------------------------------------------------------------

void LeaderboardPlaceUI::RefreshPlaceText() {
    // Places count from 0 and a negative one means unranked, so a missing board shares the dash
    // with it. Place 0 is shown as 1.
    const int place = _leaderboard ? _leaderboard->Place : -1;
    if (place < 0) {
        PlaceText->SetText("-");
        return;
    }
    PlaceText->SetText(Localized("league_ui.place", place + 1));
}

void LeaderboardPlaceUI::CheckNeedTooltip(const LeagueComponent::Leaderboard& leaderboard) {
    if (leaderboard.Place == leaderboard.LastSeenPlace) {
        return;
    }
    // First place is tested before the general rise, which would otherwise catch it. From last
    // seen 5 to 3 is a rise, from 3 to 5 a fall. A last seen place of -1 means none was seen yet,
    // so arriving at place 7 counts as a rise, although 7 is greater than -1.
    if (leaderboard.Place == 0) {
        TooltipText->SetText(Localized(OvertookFirstText));
    } else if (leaderboard.Place < leaderboard.LastSeenPlace || leaderboard.LastSeenPlace == -1) {
        TooltipText->SetText(Localized(OvertookText));
    } else {
        TooltipText->SetText(Localized(OvertakenText));
    }
    // The effect itself starts in the next StepTooltip. A second call while the tooltip is up
    // replaces the text and restarts its time.
    ShowTooltip = true;
    HideTooltipAfterTime = true;
    TooltipRemainTime = TooltipVisibleTime;
}

void LeaderboardPlaceUI::OnTooltipStateChanged() {
    // The object stays active in each state but Invisible, so a hiding animation can play to its
    // end.
    Tooltip->GetSceneObject().SetActive(TooltipShowHide->CurrentState() != ShowHideState::Invisible);
}

/// A requested tooltip starts showing; a shown one counts its time down, then hides.
void LeaderboardPlaceUI::StepTooltip(float deltaTime) {
    if (!TooltipShowHide) {
        return;
    }
    if (ShowTooltip) {
        // The request is cleared at once, so Show runs once per request and not each frame.
        ShowTooltip = false;
        TooltipShowHide->Show();
    }
    // Time runs from the moment the tooltip leaves Invisible, so the showing animation is part of
    // it. With 2 seconds and frames of 0.5, the fourth frame calls Hide.
    if (TooltipShowHide->CurrentState() != ShowHideState::Invisible && HideTooltipAfterTime) {
        TooltipRemainTime -= deltaTime;
        if (TooltipRemainTime <= 0.0f) {
            // The state is not yet Invisible while the tooltip hides, so without clearing this
            // flag Hide would be called again each frame.
            HideTooltipAfterTime = false;
            TooltipShowHide->Hide();
        }
    }
    // The effect advances last, so a Show or Hide made above already takes part in this frame's
    // step.
    TooltipShowHide->Update(deltaTime);
}

// --- The heroes of the top places -----------------------------------------------------------------------------------

void LeaderboardPlaceUI::FillHeroes() {
    if (!_leaderboard || HeroUis.empty()) {
        return;
    }
    // The place is remembered before the request, because the board it is read from may have a new
    // place by the time the answer comes.
    const int placeBefore = _leaderboard->Place;
    const Handle<LeaderboardPlaceUI> self(this);
    const auto fresh = [self, placeBefore](const Ref<LeaderboardRequests::Leaderboard>& board) {
        // The answer may come after the widget is gone; the handle tells, where a captured this
        // would dangle.
        if (!self || !board) {
            return;
        }
        self->ShowHeroes(board->Entries);
        // Without a move since the request, the tooltip from the start already covers the change,
        // and checking again would show it a second time.
        if (self->_leaderboard && self->_leaderboard->Place != placeBefore) {
            self->CheckNeedTooltip(*self->_leaderboard);
        }
    };
    const Ref<LeaderboardRequests::Leaderboard> cached =
        Profile().Server().Leaderboards().GetLeaderboard(_leaderboard, fresh, {});
    // Cached entries fill the views until the answer comes. Without them the empty list hides each
    // view, so no placeholder hero is seen.
    ShowHeroes(cached ? cached->Entries : std::vector<LeaderboardRequests::LeaderboardEntry>{});
}

/// Hero view i shows entry i, or hides without one.
void LeaderboardPlaceUI::ShowHeroes(const std::vector<LeaderboardRequests::LeaderboardEntry>& entries) {
    const Ref<engine::Sprite> token = HeroesTokenIcon();
    for (std::size_t index = 0; index < HeroUis.size(); ++index) {
        const Handle<LeaderboardHeroUI>& view = HeroUis[index];
        // A hidden entry leaves its view off without shifting the others: if entry 1 is hidden,
        // entry 2 still goes to view 2. The index is tested before the entry is read.
        const bool shown = index < entries.size() && !LeaderboardEntriesUI::IsHidden(entries[index]);
        view->GetSceneObject().SetActive(shown);
        if (shown) {
            view->Init(entries[index], {}, token);
        }
    }
}

/// The board's own token, else the cascade's score icon on the cascade's board.
Ref<engine::Sprite> LeaderboardPlaceUI::HeroesTokenIcon() const {
    if (_leaderboard && _leaderboard->Config && _leaderboard->Config->TokenIcon) {
        return _leaderboard->Config->TokenIcon;
    }
    // The member LeaderboardType hides the enum of the same name, so the enum needs its namespace
    // here.
    if (LeaderboardType != game::LeaderboardType::Cascade) {
        return nullptr;
    }
    const CascadeComponent* cascade = CascadeComponent::Current();
    // The cascade or its config may be absent; the heroes then show their scores without an icon.
    const Ref<CascadeTypeConfig> variant = cascade ? cascade->TypeConfig() : nullptr;
    return variant ? variant->ScoreIcon : nullptr;
}

}
