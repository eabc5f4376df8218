#pragma once

#include <string>

namespace game {

/// Texts shared by the idle-miner screens.
class IdleMinerUIUtils final {
public:
    /// The remaining-time text of the seconds rounded up; "done" at 0 or less when `showDone`.
    static std::string FormatTime(float seconds, bool showDone);
};

}
