/*
 * Runs the popup that offers a bracket. Opening it shows the win rewards and records the offer as
 * shown; pressing start goes through an online and server time check, whose callback starts the
 * bracket, closes the popup and opens the bracket screen.
 */
#include "meta/events/champions/ChampionsBattleStartUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/analytics/Analytics.h"
#include "meta/events/champions/ChampionsBattleComponent.h"
#include "meta/events/champions/ChampionsBattleUI.h"
#include "meta/menu/RewardsPanelUI.h"
#include "meta/menu/RewardsTooltip.h"
#include "meta/menu/UI.h"
#include "meta/server_client/ServerConnection.h"

namespace game {

DESCRIBE(ChampionsBattleStartUI, Component) {
    FIELD(CupTooltip).Optional();
    FIELD(RewardsPanel).Optional();
    METHOD(StartEvent);
    METHOD(Close);
}

void ChampionsBattleStartUI::WhenStarted() {
    ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    if (!event || !event->Config()) {
        return;
    }
    if (CupTooltip) {
        CupTooltip->SetTo(event->Config()->WinRewards);
    }
    if (RewardsPanel) {
        RewardsPanel->Init(event->Config()->WinRewards);
    }
    event->MarkStartPopupShown();
}

void ChampionsBattleStartUI::StartEvent() {
    if (!HasProfile()) {
        return;
    }
    // The callback may run after the popup is gone, so it holds a handle to test instead of a bare
    // this, and looks the event up again.
    const Handle<ChampionsBattleStartUI> self(this);
    Profile().Server().CheckInternetAndServerTime([self](bool online) {
        ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
        if (!online || !self || !event) {
            return;
        }
        // The event's state can change while the check is pending, so the right to start is tested
        // here, just before starting.
        if (!event->CanActivate()) {
            self->Close();
            return;
        }
        event->StartBattle();
        event->Simulate();
        Analytics::SendEvent("ChampionBattleStart");
        self->Close();
        if (const Handle<ChampionsBattleUI> screen = UI::ShowPopup(event->Config()->UI)) {
            screen->Open();
        }
    });
}

void ChampionsBattleStartUI::Close() {
    UI::ClosePopup(GetSceneObject());
}

}
