/*
 * Guards a scene that is entered before the game has booted: it deactivates the direct children of
 * its own object and restarts loading, unless a loading transition is already active.
 */
#include "meta/profile/IsGameInitedChecker.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameLoadingTransition.h"

namespace game {

DESCRIBE(IsGameInitedChecker, Component) {
    FIELD(LoadCurrentScene);
}

void IsGameInitedChecker::WhenCreated() {
    if (Game::Inited()) {
        return;
    }
    for (int index = 0; index < GetTransform().ChildCount(); ++index) {
        GetTransform().Child(index).SetActive(false);
    }
    if (!GameLoadingTransition::IsActive()) {
        Game::RestartLoading("IsGameInitedChecker");
    }
}

}
