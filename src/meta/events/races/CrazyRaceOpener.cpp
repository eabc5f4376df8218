#include "meta/events/races/CrazyRaceOpener.h"

#include "meta/events/races/CrazyRaceComponent.h"
#include "meta/events/races/CrazyRaceStartUI.h"
#include "meta/events/races/CrazyRaceUI.h"
#include "meta/menu/UI.h"
#include "meta/server_client/ServerHttpRequests.h"

namespace game {

void CrazyRaceOpener::Open() {
    CrazyRaceComponent* race = CrazyRaceComponent::Current();
    if (!race || !race->Config()) {
        return;
    }
    if (race->CanStart() && race->Config()->StartUI) {
        ShowStart();
        return;
    }
    ShowRace(false);
}

Handle<SceneObject> CrazyRaceOpener::ShowRace(bool progress) {
    CrazyRaceComponent* race = CrazyRaceComponent::Current();
    if (!race || !race->Config() || !race->Config()->UI) {
        return {};
    }
    const Handle<CrazyRaceUI> screen = UI::ShowPopup(race->Config()->UI->GetComponent<CrazyRaceUI>());
    if (!screen) {
        return {};
    }
    if (progress) {
        screen->ShowProgress();
    } else {
        screen->ShowWithoutActivation();
    }
    return Handle<SceneObject>(&screen->GetSceneObject());
}

Handle<SceneObject> CrazyRaceOpener::ShowStart() {
    CrazyRaceComponent* race = CrazyRaceComponent::Current();
    if (!race || !race->Config() || !race->Config()->StartUI) {
        return {};
    }
    const Handle<CrazyRaceStartUI> popup = UI::ShowPopup(race->Config()->StartUI->GetComponent<CrazyRaceStartUI>());
    return popup ? Handle<SceneObject>(&popup->GetSceneObject()) : Handle<SceneObject>();
}

void CrazyRaceOpener::RegisterProgressPopup() {
    CrazyRaceComponent* race = CrazyRaceComponent::Current();
    if (!race || !race->Config()) {
        return;
    }
    bool win = false;
    race->TryConsumeMainBattle(win);
    if (ServerHttpRequests::HasInternet() && race->TakeProgressAnim()) {
        UI::RegisterPopupAction([] { return ShowRace(true); });
    }
}

void CrazyRaceOpener::RegisterStartPopup() {
    CrazyRaceComponent* race = CrazyRaceComponent::Current();
    if (!race || !race->Config()) {
        return;
    }
    if (race->CanStart() && !race->StartPopupShown() && race->Config()->StartUI && ServerHttpRequests::HasInternet()) {
        UI::RegisterPopupAction([] { return ShowStart(); });
    }
}

}
