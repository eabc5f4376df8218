/*
 * Shows the lit or the unlit object of a lamp, skipping one that is not set; a lamp starts unlit
 * when created.
 */
#include "modes/maze/arena_objects/MazeDoorLamp.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(MazeDoorLamp, Component) {
    FIELD(Inactive).Optional();
    FIELD(Active).Optional();
}

void MazeDoorLamp::WhenCreated() {
    SetActive(false);
}

void MazeDoorLamp::SetActive(bool active) {
    if (Active) {
        Active->SetActive(active);
    }
    if (Inactive) {
        Inactive->SetActive(!active);
    }
}

}
