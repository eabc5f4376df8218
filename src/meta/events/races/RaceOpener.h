#pragma once

#include "engine/scene/SceneObject.h"
#include "meta/menu/UI.h"
#include "meta/server_client/ServerHttpRequests.h"

namespace game {

/// The steps by which the menus open a race, the same for every race: the start popup while a race can start, else
/// the race screen; and the popups that the main menu queues on its own. Opener is the race's own opener, which says
/// where its race screen is; Race is its profile component and StartScreen its start popup.
template <class Opener, class Race, class StartScreen>
class RaceOpener final {
public:
    static void Open() {
        Race* race = Race::Current();
        if (!race || !race->Config()) {
            return;
        }
        if (race->CanStart() && race->Config()->StartUI) {
            ShowStart();
            return;
        }
        Opener::ShowRace(false);
    }

    /// Shows the race screen made from screenTemplate, with what changed since it was last seen when progress is set.
    template <class RaceScreen>
    static Handle<SceneObject> ShowRaceScreen(const Handle<SceneObject>& screenTemplate, bool progress) {
        if (!screenTemplate) {
            return {};
        }
        const Handle<RaceScreen> screen = UI::ShowPopup(screenTemplate->GetComponent<RaceScreen>());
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

    static Handle<SceneObject> ShowStart() {
        Race* race = Race::Current();
        if (!race || !race->Config() || !race->Config()->StartUI) {
            return {};
        }
        const Handle<StartScreen> popup = UI::ShowPopup(race->Config()->StartUI->template GetComponent<StartScreen>());
        return popup ? Handle<SceneObject>(&popup->GetSceneObject()) : Handle<SceneObject>();
    }

    static void RegisterProgressPopup() {
        Race* race = Race::Current();
        if (!race || !race->Config()) {
            return;
        }
        bool win = false;
        race->TryConsumeMainBattle(win);
        if (ServerHttpRequests::HasInternet() && race->TakeProgressAnim()) {
            UI::RegisterPopupAction([] { return Opener::ShowRace(true); });
        }
    }

    static void RegisterStartPopup() {
        Race* race = Race::Current();
        if (!race || !race->Config()) {
            return;
        }
        if (race->CanStart() && !race->StartPopupShown() && race->Config()->StartUI &&
            ServerHttpRequests::HasInternet()) {
            UI::RegisterPopupAction([] { return ShowStart(); });
        }
    }
};

}
