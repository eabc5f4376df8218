#pragma once

#include <string>

/// The link that opened the application. A phone hands it over as it starts the game; on a desktop the link handler
/// starts the program with --open-url.
namespace game::LaunchLink {

/// The whole link as it came; empty when the application was started without one.
const std::string& Url();

/// Taken once, from the command line, before the game starts; empty forgets it.
void SetUrl(std::string url);

}
