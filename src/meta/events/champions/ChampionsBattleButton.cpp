/*
 * Keeps a menu button in step with the champions battle and opens the popup that fits its state.
 * On start it may queue the offer popup; Refresh then runs immediately and again every second,
 * advancing an overdue stage before it picks the caption and removing the button when the state
 * leaves nothing to show. Open needs no button instance: it asks for the connection and server
 * time check, then shows either the bracket or the start offer.
 */
#include "meta/events/champions/ChampionsBattleButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/champions/ChampionsBattleComponent.h"
#include "meta/events/champions/ChampionsBattleStartUI.h"
#include "meta/events/champions/ChampionsBattleUI.h"
#include "meta/menu/UI.h"
#include "meta/server_client/ServerConnection.h"
#include "platform/network/InternetReachability.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ChampionsBattleButton, Component) {
    FIELD(Badge).Optional();
    FIELD(Caption).Optional();
    METHOD(ShowUI);
}

void ChampionsBattleButton::Open() {
    if (!HasProfile()) {
        return;
    }
    // The event is looked up inside the callback, not captured, so the answer is applied to the
    // profile and state current at that moment.
    Profile().Server().CheckInternetAndServerTime([](bool online) {
        ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
        if (!online || !event || !event->Config()) {
            return;
        }
        const Ref<ChampionsBattleConfig>& config = event->Config();
        // Won and Lost brackets open here too, which is how a finished battle can still be looked
        // at.
        if (event->State() != ChampionsBattleComponent::States::None) {
            if (const Handle<ChampionsBattleUI> screen = UI::ShowPopup(config->UI)) {
                screen->Open();
            }
            return;
        }
        if (event->CanActivate() && config->StartUI) {
            UI::ShowPopup(config->StartUI);
        }
    });
}

bool ChampionsBattleButton::ShouldOfferOnItsOwn() {
    const ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    // The order of the conditions matters: CanActivate fails without a config, so the config is
    // read only after it has passed.
    return event && event->State() == ChampionsBattleComponent::States::None && event->CanActivate() &&
           !event->StartPopupShown() && event->Config()->StartUI && InternetReachability::HasInternet();
}

void ChampionsBattleButton::WhenStarted() {
    if (ShouldOfferOnItsOwn()) {
        UI::RegisterPopupAction(
            [] {
                // The queued action may run after the state has changed, so it looks up the event
                // and config again and returns an empty handle when there is no popup to show.
                const ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
                if (!event || !event->Config()) {
                    return Handle<SceneObject>();
                }
                const Handle<ChampionsBattleStartUI> popup = UI::ShowPopup(event->Config()->StartUI);
                return popup ? Handle<SceneObject>(&popup->GetSceneObject()) : Handle<SceneObject>();
            },
            true);
    }
    Refresh();
    CallRepeating(1.0f, 1.0f, &ChampionsBattleButton::Refresh);
}

void ChampionsBattleButton::RemoveButton() {
    // The repeating call is cancelled first, so no further Refresh is due on an object being
    // destroyed.
    CancelCall(&ChampionsBattleButton::Refresh);
    Destroy(GetSceneObject());
}

void ChampionsBattleButton::Refresh() {
    ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    if (!event) {
        RemoveButton();
        return;
    }
    event->RefreshEventActivity();
    // An event past its time loses its button at once when offline; when online, the state below
    // decides.
    if (event->IsFinishedByTime() && !InternetReachability::HasInternet()) {
        RemoveButton();
        return;
    }
    using States = ChampionsBattleComponent::States;
    // Simulating may turn Active into Won or Lost, so it has to come before the switch.
    if (event->IsBattleActive() && event->StageTimeOver()) {
        event->Simulate();
    }
    std::string caption;
    switch (event->State()) {
    case States::Lost:
        caption = Localized("champions_battle.button.completed");
        break;
    case States::Active:
        caption = ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(event->StageTimeLeft());
        break;
    case States::Won:
        // A win keeps the button only as long as its reward waits to be claimed.
        if (!event->HasUnclaimedReward()) {
            RemoveButton();
            return;
        }
        caption = Localized("champions_battle.button.victory");
        break;
    case States::None:
        if (!event->CanActivate()) {
            RemoveButton();
            return;
        }
        caption = Localized("lava_king_ui.start");
        break;
    }
    if (Badge) {
        Badge->SetActive(event->State() == States::None || event->NeedShowNotifcation());
    }
    if (Caption) {
        Caption->SetText(caption);
    }
}

}
