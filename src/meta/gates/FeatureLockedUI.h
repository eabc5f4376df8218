#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class FeatureConfig;

/// Switches a menu element between its locked and unlocked look by a feature gate, and asks for the new-feature popup
/// at the element's place when the gate has just opened.
class FeatureLockedUI final : public RefreshableUI {
public:
    Ref<FeatureConfig> Feature;
    Handle<SceneObject> Locked;    ///< Optional: shown exactly while the gate is locked.
    Handle<SceneObject> Unlocked;  ///< Optional: shown exactly while the gate is open.
    bool TryShowUnlockedUIAtRefresh = false;

    void Refresh() override;
    /// Bound to a tap on the element: while the gate is locked, the global message says what opens it.
    void ShowLockedDescriptionIfLocked();

protected:
    void WhenStarted() override;

private:
    void TryShowUnlockedUI();
};

}
