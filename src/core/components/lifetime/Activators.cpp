/*
 * Switches objects on and off from a component's own creation, enabling and disabling. The
 * components with a list hand it whole to SetAllActive, and differ in the callback they use and
 * the state they give.
 */
#include "core/components/lifetime/Activators.h"

#include "core/extensions/SetAllActive.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(ActivateChildInPlayMode, Component) {}

DESCRIBE(ActivateSceneObjectAtAwake, Component) {
    FIELD(SceneObject);
    FIELD(Activate);
}

DESCRIBE(ChangeActiveStateOnEnableOnDisable, Component) {
    FIELD(Objects);
}

DESCRIBE(ObjectsActivator, Component) {
    FIELD(Objects);
    FIELD(Active);
}

DESCRIBE(SetActiveOnEnable, ObjectsActivator) {}
DESCRIBE(SetActiveOnDisable, ObjectsActivator) {}
DESCRIBE(SetActiveOnEnableOnDisable, ObjectsActivator) {}

void ActivateChildInPlayMode::WhenCreated() {
    // The count is read anew on each pass, so a child appended during the loop is reached too.
    for (int index = 0; index < GetTransform().ChildCount(); ++index) {
        GetTransform().Child(index).SetActive(true);
    }
}

void ActivateSceneObjectAtAwake::WhenCreated() {
    // The handle is used unchecked, so it must be set.
    SceneObject->SetActive(Activate);
    // Only this component goes; its object stays.
    Destroy(this);
}

void ChangeActiveStateOnEnableOnDisable::WhenEnabled() {
    SetAllActive(Objects, true);
}

void ChangeActiveStateOnEnableOnDisable::WhenDisabled() {
    SetAllActive(Objects, false);
}

void SetActiveOnEnable::WhenEnabled() {
    SetAllActive(Objects, Active);
}

void SetActiveOnDisable::WhenDisabled() {
    SetAllActive(Objects, Active);
}

void SetActiveOnEnableOnDisable::WhenEnabled() {
    SetAllActive(Objects, Active);
}

void SetActiveOnEnableOnDisable::WhenDisabled() {
    // With Active false, the objects go off on enabling and come on again here.
    SetAllActive(Objects, !Active);
}

}
