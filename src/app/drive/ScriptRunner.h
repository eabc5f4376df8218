#pragma once

#include "app/launch/CommandLine.h"

namespace game {

/// Plays a script on a fresh data folder, or on the one that the options name. Gives an empty text when it passes, and
/// otherwise the line, the reason and where the screenshot of the failure is. The content folders must be set.
std::string RunScript(const DriveOptions& options);

/// Whether the run plays against a server of the command line, which answers by the clock on the wall.
bool PlaysAgainstOutsideServer();

}
