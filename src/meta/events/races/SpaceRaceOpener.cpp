/*
 * Binds the shared opener steps to the space race's component and start popup, and forwards the
 * menus' calls to them. ShowRace adds a step of its own, as the screen to open depends on the
 * stage.
 */
#include "meta/events/races/SpaceRaceOpener.h"

#include "meta/events/races/RaceOpener.h"
#include "meta/events/races/SpaceRaceComponent.h"
#include "meta/events/races/SpaceRaceStartUI.h"
#include "meta/events/races/SpaceRaceUI.h"

namespace game {

namespace {

using Steps = RaceOpener<SpaceRaceOpener, SpaceRaceComponent, SpaceRaceStartUI>;

}

void SpaceRaceOpener::Open() {
    Steps::Open();
}

Handle<SceneObject> SpaceRaceOpener::ShowRace(bool progress) {
    SpaceRaceComponent* race = SpaceRaceComponent::Current();
    const SpaceRaceConfig::StageData* stage = race ? race->ActiveStage() : nullptr;
    // Without a profile or a configured stage there is no screen to pick, so the handle returned
    // is empty.
    if (!stage) {
        return {};
    }
    return Steps::ShowRaceScreen<SpaceRaceUI>(stage->UI, progress);
}

Handle<SceneObject> SpaceRaceOpener::ShowStart() {
    return Steps::ShowStart();
}

void SpaceRaceOpener::RegisterProgressPopup() {
    Steps::RegisterProgressPopup();
}

void SpaceRaceOpener::RegisterStartPopup() {
    Steps::RegisterStartPopup();
}

}
