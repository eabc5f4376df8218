/*
 * Counts the remaining lock down by the unscaled delta, so time scale does not stretch it, and
 * closes a popup's ModalWindow unless locked.
 */
#include "meta/evolve/EvolvePopupCloseLock.h"

#include "engine/scene/Time.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

void EvolvePopupCloseLock::Tick() {
    if (_remaining > 0.0f) {
        _remaining -= Time::UnscaledDelta();
    }
}

void EvolvePopupCloseLock::TryClose(const Component& popup) const {
    if (IsLocked()) {
        return;
    }
    if (const Handle<ModalWindow> window = popup.GetComponent<ModalWindow>()) {
        window->Close();
    }
}

}
