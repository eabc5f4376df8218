#include "platform/application/ApplicationTask.h"

namespace game::ApplicationTask {

bool MoveTaskToBack() {
    return false;
}

}
