/*
 * Fetches opponents and paces how often they may be asked for again. Creation and the refresh
 * button both go through Request, which locks the button and sends the player's power and defeated
 * opponents. OnOpponents then fills the panels and starts the countdown, and RefreshSeconds
 * reschedules itself until the button can be unlocked. Seconds carries the wait from the request
 * to the countdown.
 */
#include "meta/pvp/PvpStartUI.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/pvp/PvpComponent.h"
#include "meta/pvp/PvpOpponentPanelUI.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(PvpStartUI, Component) {
    FIELD(Opponents);
    FIELD(RefreshButtonText);
    FIELD(RefreshButton);
    METHOD(Refresh);
}

void PvpStartUI::WhenCreated() {
    HidePanelsFrom(0);
    const Ref<PvpConfig>& config = Profile().Pvp().Config();
    Request(config ? config->RefreshOpponentTimeout : 0);
}

void PvpStartUI::Refresh() {
    const Ref<PvpConfig>& config = Profile().Pvp().Config();
    Request(config ? config->RefreshOpponentTimeout : 0);
}

void PvpStartUI::Request(int timeout) {
    // One is added because RefreshSeconds subtracts before it shows anything: a timeout of 30 is
    // stored as 31 and first appears as 30.
    Seconds = timeout + 1;
    RefreshButton->SetInteractable(false);
    // Drops a tick still pending from an earlier countdown, which would otherwise run alongside
    // the new one and count twice as fast.
    CancelCall(&PvpStartUI::RefreshSeconds);
    PvpOpponentsRequest request;
    const Ref<HeroStatsFromMeta>& stats = Profile().Equip().Stats();
    // The power is cut to a whole number, and is sent as 0 when the player has no stats.
    request.Power = stats ? static_cast<int>(stats->Power) : 0;
    request.Ignore = Profile().Pvp().DefeatedOpponents();
    const Handle<PvpStartUI> self(this);
    Profile().Server().Requests().GetPvpOpponents(request, [self](const PvpOpponentsResponse* reply, bool success) {
        if (self) {
            self->OnOpponents(reply, success);
        }
    });
}

void PvpStartUI::OnOpponents(const PvpOpponentsResponse* reply, bool success) {
    if (!success || !reply) {
        // Zero drops to -1 in the call below, so after a failure the player can retry at once
        // without waiting out the timeout.
        Seconds = 0;
        RefreshSeconds();
        UI::ShowGlobalMessage(Localized("server.error"));
        HidePanelsFrom(0);
        return;
    }
    // The reply is const, so bots are swapped into a copy, and this must happen before the panels
    // are filled from it.
    std::vector<PvpOpponentsResponse::Opponent> opponents = reply->Opponents;
    Profile().Pvp().ReplaceWithStartBots(opponents);
    ShowOpponents(opponents);
    RefreshSeconds();
}

void PvpStartUI::ShowOpponents(const std::vector<PvpOpponentsResponse::Opponent>& opponents) {
    for (size_t index = 0; index < opponents.size(); ++index) {
        if (index >= Opponents.size()) {
            // Further panels are copied from the first one, so the list may not be empty.
            const Handle<PvpOpponentPanelUI>& first = Opponents.front();
            Opponents.push_back(Instantiate(first, first->GetTransform().Parent()));
        }
        Opponents[index]->Init(opponents[index]);
        Opponents[index]->GetSceneObject().SetActive(true);
    }
    // Panels beyond the new offer still hold earlier opponents and are hidden; an empty offer
    // hides them all.
    HidePanelsFrom(opponents.size());
}

void PvpStartUI::HidePanelsFrom(size_t first) {
    for (size_t index = first; index < Opponents.size(); ++index) {
        Opponents[index]->GetSceneObject().SetActive(false);
    }
}

/// Counts the wait down a second at a time; once it is over the refresh is free.
void PvpStartUI::RefreshSeconds() {
    Seconds -= 1;
    // Zero is still shown as a second of waiting; the button opens on the tick after it, at -1.
    if (Seconds < 0) {
        RefreshButtonText->SetText(Localized("common.free"));
        RefreshButton->SetInteractable(true);
        return;
    }
    RefreshButtonText->SetText(Localized("common.seconds", Seconds));
    CallAfter(1.0f, &PvpStartUI::RefreshSeconds);
}

}
