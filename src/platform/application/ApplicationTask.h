#pragma once

#include <optional>
#include <string>

/// The application's task among the device's others.
namespace game::ApplicationTask {

/// Asks the system to send the application to the background and returns whether it did. A desktop window has no
/// such place to go, so there it is always false.
bool MoveTaskToBack();

/// The package of the store that installed the application; none when the system names no installer, as for a
/// desktop build or a side-loaded one.
std::optional<std::string> InstallerPackageName();

/// The platform's SDK version; none where there is no such thing, as on a desktop.
std::optional<int> SdkVersion();

}
