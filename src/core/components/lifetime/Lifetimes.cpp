/*
 * Ends or prolongs an object's life from its creation or enabling: after a delay, at once when the
 * build constants say so, or by keeping it across scene loads.
 */
#include "core/components/lifetime/Lifetimes.h"

#include "core/components/lifetime/BuildConsts.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

DESCRIBE(DestroyInPlayMode, Component) {
    FIELD(UnscaledTime);
    FIELD(Delay);
    type.Shorthand("Delay");
}

DESCRIBE(DisableInPlayMode, Component) {
    FIELD(UnscaledTime);
    FIELD(Delay);
    type.Shorthand("Delay");
}

DESCRIBE(DestroyInProduction, Component) {}
DESCRIBE(DestroyInRelease, Component) {}
DESCRIBE(DontDestroyOnSceneLoad, Component) {}

DESCRIBE(SelectRootInEditor, Component) {
    FIELD(Root).Optional();
}

void DestroyInPlayMode::WhenCreated() {
    const Handle<SceneObject> object = GetSceneObject();
    if (UnscaledTime) {
        // The last argument asks for unscaled time. The handle is captured by value, because the
        // call runs after this method has returned.
        Tweens::DelayedCall(Delay, [object] { Destroy(object); }, true);
    } else {
        Destroy(object, Delay);
    }
}

void DisableInPlayMode::WhenEnabled() {
    const auto deactivate = [object = Handle(GetSceneObject())] {
        // The object may be destroyed during the wait. With Delay 5, one enabled at 0 and again at
        // 3 goes off at 5, only 2 seconds after the second enabling.
        if (object) {
            object->SetActive(false);
        }
    };
    Tweens::DelayedCall(Delay, deactivate, UnscaledTime);
}

void DestroyInProduction::WhenCreated() {
    if (BuildConsts::IsProduction) {
        Destroy(GetSceneObject());
    }
}

void DestroyInRelease::WhenCreated() {
    // IsDevelopmentBuild is false and IsProduction true, so as the constants stand both this and
    // DestroyInProduction destroy their object.
    if (!BuildConsts::IsDevelopmentBuild) {
        Destroy(GetSceneObject());
    }
}

void DontDestroyOnSceneLoad::WhenCreated() {
    GetSceneObject().KeepAcrossLoads();
}

}
