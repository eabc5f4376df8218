#pragma once

#include <string>

/// What the build knows about itself. Linked into every program.
namespace engine::BuildInfo {

/// The absolute path of the checkout, which holds content/ and tests/content/. No trailing slash.
std::string SourceRoot();

/// "major.minor.patch".
std::string Version();

/// The source revision that the build was made from, as a short hash; empty outside a checkout.
std::string Revision();

/// When that revision was committed, as "YYYY-MM-DDTHH:MM:SSZ": builds of the same sources share it, builds of any
/// other sources differ. Empty outside a checkout.
std::string Timestamp();

/// False in a release build.
bool IsDebug();

}
