/*
 * Runs the arena's main screen: league, leaderboard and season timer, with buttons to the other
 * arena popups. On creation it draws what the profile already holds while ServerRequest fetches
 * fresh data behind an input blocker, and a successful reply draws it again. RefreshTimer ticks
 * once a second until the season's end is reached, then stops itself and hands over to
 * SyncAtSeasonEnd, which may start it again.
 */
#include "meta/pvp/PvpUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/leagues/screens/LeaderboardEntriesUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/pvp/PvpComponent.h"
#include "meta/pvp/PvpRecordsUI.h"
#include "meta/pvp/PvpRewardsUI.h"
#include "meta/pvp/PvpStartUI.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/InputBlockerUI.h"
#include "presentation/widgets/tooltips/TextTooltip.h"

namespace game {

DESCRIBE(PvpUI, Component) {
    FIELD(PvpStartUI);
    FIELD(PvpRecordsUI);
    FIELD(PvpRewardsUI);
    FIELD(PvpInfoUI).Optional();
    FIELD(LeagueIcon);
    FIELD(LeagueCaption);
    FIELD(Timer);
    FIELD(Leaderboard);
    FIELD(TextShowTooltip).Optional();
    METHOD(OnStart);
    METHOD(OnRecords);
    METHOD(OnRewards);
    METHOD(OnShop);
}

void PvpUI::WhenCreated() {
    if (TextShowTooltip) {
        TextShowTooltip->SetTo(Localized("pvp_ui.info"));
    }
    ServerRequest();
    // Scheduled before Refresh because that calls RefreshTimer, which cancels the repetition if
    // the season is already over; the other way round the timer would keep running.
    CallRepeating(1.0f, 1.0f, &PvpUI::RefreshTimer);
    Refresh();
}

void PvpUI::ServerRequest() {
    InputBlockerUI::Show();
    const Handle<PvpUI> self(this);
    Profile().Pvp().SyncWithServer([self](bool success) {
        // The blocker is lifted before the screen is checked, since input has to come back even if
        // the screen was closed during the request.
        InputBlockerUI::Hide();
        if (!self) {
            return;
        }
        if (success) {
            self->Refresh();
            return;
        }
        UI::ShowGlobalMessage(Localized("server.error"));
        // A failed first sync closes the whole screen, whereas a failed one at the season's end
        // leaves it open.
        Destroy(&self->GetSceneObject());
    });
}

void PvpUI::Refresh() {
    PvpComponent& pvp = Profile().Pvp();
    Leaderboard->Set(pvp.GetLeaderboard());
    if (const Ref<LeagueConfig>& leagues = Profile().League().Config()) {
        LeagueIcon->SetSprite(leagues->GetLeagueIcon(pvp.Arena()));
    }
    // The arena number is part of the text key, so arena 2 looks up "League2".
    LeagueCaption->SetText(Localized(Format("League{0}", pvp.Arena())));
    RefreshTimer();
}

void PvpUI::RefreshTimer() {
    PvpComponent& pvp = Profile().Pvp();
    const int remaining = pvp.Timestamp() - TimeComponent::TimestampWithUtcOffset();
    Timer->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remaining));
    pvp.GetAttemptsLeft();
    if (remaining < 1) {
        // Cancelled before the sync is sent; otherwise each further tick past the end would send
        // another request while the first is under way.
        CancelCall(&PvpUI::RefreshTimer);
        SyncAtSeasonEnd();
    }
}

/// A new season runs only once the server announces its end in the future; a failed sync leaves the timer stopped.
void PvpUI::SyncAtSeasonEnd() {
    const Handle<PvpUI> self(this);
    Profile().Pvp().SyncWithServer([self](bool success) {
        if (!success || !self) {
            return;
        }
        // The reply can succeed and still carry the old end time. Restarting then would find no
        // time left and sync again at once, round and round.
        if (self->Profile().Pvp().Timestamp() <= TimeComponent::TimestampWithUtcOffset()) {
            return;
        }
        // Started ahead of Refresh for the same reason as on creation: its RefreshTimer call must
        // be able to cancel the repetition.
        self->CallRepeating(1.0f, 1.0f, &PvpUI::RefreshTimer);
        self->Refresh();
    });
}

void PvpUI::OnStart() {
    PvpComponent& pvp = Profile().Pvp();
    // Opponents are offered only to a player with a ticket to spend; otherwise one ticket is
    // offered for sale if the config names the resource.
    if (pvp.GetAttemptsLeft() > 0) {
        UI::ShowPopup(PvpStartUI);
        return;
    }
    if (pvp.Config()->PvpToken) {
        Profile().Resources().ShowBuyResourceOffer(*pvp.Config()->PvpToken, 1);
    }
}

void PvpUI::OnRecords() {
    UI::ShowPopup(PvpRecordsUI);
}

void PvpUI::OnRewards() {
    UI::ShowPopup(PvpRewardsUI);
}

void PvpUI::OnShop() {
    UI::OpenMarkets(MarketType::DailyCompetitions);
}

}
