/*
 * Keeps a menu element's look in step with its feature gate. The unlock popup is requested at the
 * start and, if so configured, at each refresh before the look is switched; the gate itself drops
 * repeated requests.
 */
#include "meta/gates/FeatureLockedUI.h"

#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(FeatureLockedUI, RefreshableUI) {
    FIELD(Feature);
    FIELD(Locked).Optional();
    FIELD(Unlocked).Optional();
    FIELD(TryShowUnlockedUIAtRefresh);
    METHOD(ShowLockedDescriptionIfLocked);
}

void FeatureLockedUI::WhenStarted() {
    TryShowUnlockedUI();
}

void FeatureLockedUI::Refresh() {
    if (TryShowUnlockedUIAtRefresh) {
        TryShowUnlockedUI();
    }
    // Without a gate the element looks locked, yet a tap on it shows no message.
    const bool unlocked = Feature && Feature->IsUnlocked();
    if (Locked) {
        Locked->SetActive(!unlocked);
    }
    if (Unlocked) {
        Unlocked->SetActive(unlocked);
    }
}

void FeatureLockedUI::ShowLockedDescriptionIfLocked() {
    if (Feature && !Feature->IsUnlocked()) {
        UI::ShowGlobalMessage(Feature->LockedDescription());
    }
}

void FeatureLockedUI::TryShowUnlockedUI() {
    if (Feature) {
        Feature->TryShowUnlockedUI(GetSceneObject().GetTransform(), false);
    }
}

}
