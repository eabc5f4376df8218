#pragma once

#include "engine/script/Playthrough.h"

namespace game {

/// The launch of the benchmarks that need the whole game: a data folder of their own under build/, no log file.
engine::LaunchSettings BenchLaunchSettings(const std::string& folderName);

/// The game's content with the benchmarks' own over it, and a quiet console.
void UseBenchContent();

/// Boots a player who is past the first levels into the main menu, and lets its entrance settle for two seconds.
void OpenMainMenu(engine::Playthrough& play);

}
