/*
 * Gives the desktop's fixed answers, so callers take their path for no task, installer or SDK
 * version.
 */
#include "platform/application/ApplicationTask.h"

namespace game::ApplicationTask {

bool MoveTaskToBack() {
    return false;
}

std::optional<std::string> InstallerPackageName() {
    return std::nullopt;
}

std::optional<int> SdkVersion() {
    return std::nullopt;
}

}
