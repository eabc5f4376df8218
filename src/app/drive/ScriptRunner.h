#pragma once

#include "app/launch/CommandLine.h"

namespace game {

/// Plays a script on a fresh data folder. Gives an empty text when it passes, and otherwise the line, the reason and
/// where the screenshot of the failure is. The content folders must be set.
std::string RunScript(const DriveOptions& options);

}
