#pragma once

#include <string>

/// Pictures of a scripted run. OpenGL is set up for the first one, so a script that takes none never needs it.
namespace game::Screenshots {

/// Draws the screen into <folder>/<name>.png and gives that path. Throws when it cannot.
std::string Save(const std::string& folder, const std::string& name);

void CloseDevice();

}
