#include "meta/events/races/SpaceRaceOpener.h"

#include "meta/events/races/SpaceRaceComponent.h"
#include "meta/events/races/SpaceRaceStartUI.h"
#include "meta/events/races/SpaceRaceUI.h"
#include "meta/menu/UI.h"
#include "meta/server_client/ServerHttpRequests.h"

namespace game {

void SpaceRaceOpener::Open() {
    SpaceRaceComponent* race = SpaceRaceComponent::Current();
    if (!race || !race->Config()) {
        return;
    }
    if (race->CanStart() && race->Config()->StartUI) {
        ShowStart();
        return;
    }
    ShowRace(false);
}

Handle<SceneObject> SpaceRaceOpener::ShowRace(bool progress) {
    SpaceRaceComponent* race = SpaceRaceComponent::Current();
    const SpaceRaceConfig::StageData* stage = race ? race->ActiveStage() : nullptr;
    if (!stage || !stage->UI) {
        return {};
    }
    const Handle<SpaceRaceUI> screen = UI::ShowPopup(stage->UI->GetComponent<SpaceRaceUI>());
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

Handle<SceneObject> SpaceRaceOpener::ShowStart() {
    SpaceRaceComponent* race = SpaceRaceComponent::Current();
    if (!race || !race->Config() || !race->Config()->StartUI) {
        return {};
    }
    const Handle<SpaceRaceStartUI> popup = UI::ShowPopup(race->Config()->StartUI->GetComponent<SpaceRaceStartUI>());
    return popup ? Handle<SceneObject>(&popup->GetSceneObject()) : Handle<SceneObject>();
}

void SpaceRaceOpener::RegisterProgressPopup() {
    SpaceRaceComponent* race = SpaceRaceComponent::Current();
    if (!race || !race->Config()) {
        return;
    }
    bool win = false;
    race->TryConsumeMainBattle(win);
    if (ServerHttpRequests::HasInternet() && race->TakeProgressAnim()) {
        UI::RegisterPopupAction([] { return ShowRace(true); });
    }
}

void SpaceRaceOpener::RegisterStartPopup() {
    SpaceRaceComponent* race = SpaceRaceComponent::Current();
    if (!race || !race->Config()) {
        return;
    }
    if (race->CanStart() && !race->StartPopupShown() && race->Config()->StartUI && ServerHttpRequests::HasInternet()) {
        UI::RegisterPopupAction([] { return ShowStart(); });
    }
}

}
