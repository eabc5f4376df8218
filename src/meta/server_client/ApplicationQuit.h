#pragma once

namespace game {

/// How the server client ends the application: after a maintenance box, a forced update, a remote kill or a lost
/// session. The player's progress is kept on the device first; nothing goes to the server on the way out.
namespace ApplicationQuit {

void SaveLocallyAndQuit();

}

}
