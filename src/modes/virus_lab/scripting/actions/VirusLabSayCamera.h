#pragma once

namespace game {

/// Where the camera looks during a line: where it is, at the dialog's point, or at the speaker.
enum class VirusLabSayCamera { Keep = 0, DialogPoint = 1, Actor = 2 };

}
