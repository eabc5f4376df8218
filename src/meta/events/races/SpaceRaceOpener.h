#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// How the menus open the space race: the start popup while a stage can start, else the stage's race screen; and
/// the race's popups that the main menu queues on its own.
class SpaceRaceOpener final {
public:
    static void Open();
    /// The current stage's race screen, showing what changed since it was last seen.
    static Handle<SceneObject> ShowRace(bool progress);
    static Handle<SceneObject> ShowStart();
    /// Counts the last battle and queues the race screen when a stage was won or failed by it.
    static void RegisterProgressPopup();
    /// Queues the start popup while a stage can start and has not been offered.
    static void RegisterStartPopup();
};

}
