/*
 * Pairs a callback with the target and operation it names, so that handlers can be compared.
 */
#include "presentation/widgets/BackAction.h"

namespace game {

BackAction::BackAction(void (*function)()) : _operation(function), _isSame(&IsSame<void (*)()>), _run(function) {}

bool BackAction::IsAlive() const {
    // A plain function has no target and always counts as alive.
    return _target == ObjectId{} || _target.IsAlive();
}

void BackAction::Run() const {
    _run();
}

bool BackAction::operator==(const BackAction& other) const {
    return _target == other._target && _isSame(_operation, other._operation);
}

}
