/*
 * Turns the arena name of the saved maze into a template path, instantiates that template and
 * hands the instance to Maze::Create. The launcher's end also ends the world.
 */
#include "modes/maze/world/MazeLauncher.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Templates.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/maze/camera/MazeCamera.h"
#include "modes/maze/effects/MazeAttackEffectPlayer.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/ui/MazeUI.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeArena.h"

namespace game {

DESCRIBE(MazeLauncher, Component) {
    FIELD(Camera).Optional();
    FIELD(AttackEffectPlayer).Optional();
    FIELD(MazeUI).Optional();
}

std::string MazeLauncher::ArenaTemplatePath(const std::string& arenaName) {
    return "Maze/Arenas/" + arenaName;
}

void MazeLauncher::WhenCreated() {
    // Comes before the profile is read, and no world is made on this path.
    if (!Game::Inited()) {
        Game::RestartLoading("Start from Maze");
        return;
    }
    const std::string path = ArenaTemplatePath(Profile().Maze().ArenaTemplateName());
    const Handle<MazeArena> arenaTemplate = Templates::Load<MazeArena>(path);
    if (!arenaTemplate) {
        Log::Error("[MazeLauncher] There is no maze arena " + path);
        return;
    }
    Maze::Create(Instantiate(arenaTemplate), this);
}

void MazeLauncher::WhenDestroyed() {
    // Also reached when WhenCreated returned early; Dispose does nothing without an active world.
    Maze::Dispose();
}

}
