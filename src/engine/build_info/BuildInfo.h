#pragma once

#include <string>

/// What the build knows about itself. Linked into every program.
namespace engine::BuildInfo {

/// The absolute path of the checkout, which holds content/ and tests/content/. No trailing slash.
std::string SourceRoot();

/// "major.minor.patch".
std::string Version();

/// False in a release build.
bool IsDebug();

}
