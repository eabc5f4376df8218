#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps an evolve popup open for its first moment, so that a tap meant for the upgrade button does not close it
/// unseen. Counts real time, so a paused or slowed game does not stretch it.
class EvolvePopupCloseLock final {
public:
    void Start(float seconds) { _remaining = seconds; }
    void Tick();
    bool IsLocked() const { return _remaining > 0.0f; }
    /// Closes the popup's window, which runs its close action; nothing while locked.
    void TryClose(const Component& popup) const;

private:
    float _remaining = 0.0f;
};

}
