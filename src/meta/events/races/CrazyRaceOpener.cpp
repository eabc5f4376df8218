/*
 * Binds the shared steps of RaceOpener to the crazy race's component, start popup and screen.
 * Control goes out and back: the shared steps call ShowRace here, which hands them the screen
 * template of the current race's configuration.
 */
#include "meta/events/races/CrazyRaceOpener.h"

#include "meta/events/races/CrazyRaceComponent.h"
#include "meta/events/races/CrazyRaceStartUI.h"
#include "meta/events/races/CrazyRaceUI.h"
#include "meta/events/races/RaceOpener.h"

namespace game {

namespace {

using Steps = RaceOpener<CrazyRaceOpener, CrazyRaceComponent, CrazyRaceStartUI>;

}

void CrazyRaceOpener::Open() {
    Steps::Open();
}

Handle<SceneObject> CrazyRaceOpener::ShowRace(bool progress) {
    CrazyRaceComponent* race = CrazyRaceComponent::Current();
    // Open has checked the same, but the action queued by RegisterProgressPopup calls ShowRace
    // directly.
    if (!race || !race->Config()) {
        return {};
    }
    return Steps::ShowRaceScreen<CrazyRaceUI>(race->Config()->UI, progress);
}

Handle<SceneObject> CrazyRaceOpener::ShowStart() {
    return Steps::ShowStart();
}

void CrazyRaceOpener::RegisterProgressPopup() {
    Steps::RegisterProgressPopup();
}

void CrazyRaceOpener::RegisterStartPopup() {
    Steps::RegisterStartPopup();
}

}
