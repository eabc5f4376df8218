/*
 * Keeps a tutorial panel open for a minimum time. Until the countdown runs out, Close does nothing
 * and the objects that invite closing stay hidden; OnClosed is raised on destruction, not in
 * Close.
 */
#include "battle/runtime/hud/UltimateInBattleTutorialUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace game {

DESCRIBE(UltimateInBattleTutorialUI, Component) {
    FIELD(UnlockCloseTime);
    FIELD(CloseUnlockedObjects);
    METHOD(Close);
}

void UltimateInBattleTutorialUI::Close() {
    if (UnlockCloseRemainTime <= 0.0f) {
        Destroy(GetSceneObject());
    }
}

void UltimateInBattleTutorialUI::WhenCreated() {
    UnlockCloseRemainTime = UnlockCloseTime;
    Refresh();
}

void UltimateInBattleTutorialUI::EachFrame() {
    if (UnlockCloseRemainTime > 0.0f) {
        // Unscaled time lets the wait run out even while game time is stopped.
        UnlockCloseRemainTime -= Time::UnscaledDelta();
        Refresh();
    }
}

void UltimateInBattleTutorialUI::WhenDestroyed() {
    OnClosed();
}

void UltimateInBattleTutorialUI::Refresh() {
    for (const Handle<SceneObject>& object : CloseUnlockedObjects) {
        object->SetActive(UnlockCloseRemainTime <= 0.0f);
    }
}

}
