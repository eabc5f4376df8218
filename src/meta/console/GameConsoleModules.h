#pragma once

namespace game {

/// Puts the game's console modules into the console's catalogue, once per process.
void RegisterGameConsoleModules();

}
