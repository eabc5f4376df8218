// What scenarios ask of the maze: the hero's cell and level, the coins, and a tap on a cell as a finger gives it.
#include "engine/format/Format.h"
#include "engine/script/Playthrough.h"
#include "engine/script/ScriptCommands.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ScriptedPlayer.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeArena.h"

namespace game {
namespace {

constexpr int ScriptFingerId = 7;

MazeComponent& CurrentMaze() {
    return ScriptedPlayer::Current().Maze();
}

Maze& LiveMaze() {
    if (!Maze::Active) {
        Throw("The maze scene is not open");
    }
    return *Maze::Active;
}

}

/// "x,y" of the hero's saved cell in the current arena.
SCRIPT_VALUE("maze-hero-cell") {
    const Vector2Int cell = CurrentMaze().HeroPosition();
    return engine::Format("{0},{1}", cell.X, cell.Y);
}

SCRIPT_VALUE("maze-hero-level") {
    return CurrentMaze().HeroLevel();
}

SCRIPT_VALUE("maze-coins") {
    return CurrentMaze().Coins();
}

SCRIPT_VALUE("maze-hero-walking") {
    return Maze::Active && Maze::Active->Hero && Maze::Active->Hero->HasPath();
}

/// Presses and lifts a finger where the centre of the arena's cell shows on the screen.
SCRIPT_COMMAND("maze-tap-cell", "X Y") {
    const int x = arguments.TakeInteger();
    const int y = arguments.TakeInteger();
    const Vector3 world = LiveMaze().Arena->CellToWorld({x, y});
    play.TapWorldPoint(ScriptFingerId, world);
}

/// Puts the saved hero level back or forth, for a fight that the scenario wants lost or won.
SCRIPT_COMMAND("maze-set-hero-level", "LEVEL") {
    const int level = arguments.TakeInteger();
    if (Maze::Active && Maze::Active->Hero) {
        Maze::Active->Hero->SetLevel(level);
    } else {
        CurrentMaze().SetHeroLevel(level);
    }
    play.RunFrames();
}

/// The coins of the reward kind, as a grant of it gives them.
SCRIPT_COMMAND("give-maze-coins", "AMOUNT") {
    CurrentMaze().AddCoins(arguments.TakeInteger());
    play.RunFrames();
}

}
