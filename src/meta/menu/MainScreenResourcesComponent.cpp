/*
 * Keeps a list of receivers free of duplicates and picks from it, on request, those with something
 * to show.
 */
#include "meta/menu/MainScreenResourcesComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/IMainScreenResourceReceiver.h"

#include <algorithm>

namespace game {

PROFILE_COMPONENT(MainScreenResources, MainScreenResourcesComponent);

void MainScreenResourcesComponent::Register(Handle<IMainScreenResourceReceiver> receiver) {
    if (std::ranges::find(Receivers, receiver) == Receivers.end()) {
        Receivers.push_back(receiver);
    }
}

void MainScreenResourcesComponent::Unregister(const Handle<IMainScreenResourceReceiver>& receiver) {
    std::erase(Receivers, receiver);
}

std::vector<Handle<IMainScreenResourceReceiver>> MainScreenResourcesComponent::GetActiveReceivers() const {
    std::vector<Handle<IMainScreenResourceReceiver>> active;
    for (const Handle<IMainScreenResourceReceiver>& receiver : Receivers) {
        // The handle is tested first, since the amount can only be read from a receiver that still
        // exists.
        if (receiver && receiver->AddAmount() > 0) {
            active.push_back(receiver);
        }
    }
    // Ascending, so the lowest priority value plays first: receivers registered with 2, 1, 2 come
    // out as 1, 2, 2.
    std::ranges::stable_sort(active, {},
                             [](const Handle<IMainScreenResourceReceiver>& receiver) { return receiver->Priority(); });
    return active;
}

}
