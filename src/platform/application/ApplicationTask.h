#pragma once

/// The application's task among the device's others.
namespace game::ApplicationTask {

/// Asks the system to send the application to the background and returns whether it did. A desktop window has no
/// such place to go, so there it is always false.
bool MoveTaskToBack();

}
