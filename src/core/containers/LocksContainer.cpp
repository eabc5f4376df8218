/*
 * Keeps each requester once and raises an event only when the list stops or starts being empty.
 */
#include "core/containers/LocksContainer.h"

#include "core/extensions/CollectionExtensions.h"

namespace game {

void LocksContainer::Lock(const Requester& requester) {
    if (CollectionExtensions::Contains(_requesters, requester)) {
        return;
    }
    _requesters.push_back(requester);
    if (_requesters.size() == 1) {
        OnLock();
    }
}

void LocksContainer::Unlock(const Requester& requester) {
    // A requester that holds nothing erases nothing, and so cannot raise OnUnlock.
    if (std::erase(_requesters, requester) > 0 && !IsLocked()) {
        OnUnlock();
    }
}

void LocksContainer::Reset() {
    _requesters.clear();
    OnUnlock.Clear();
    OnLock.Clear();
}

}
