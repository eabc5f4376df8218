#include "core/services/InstantiateObjectFromResources.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

namespace game {

DESCRIBE(InstantiateObjectFromResources, Component) {
    FIELD(Name);
}

void InstantiateObjectFromResources::WhenStarted() {
    StartRoutine(LoadAndInstantiate());
}

/// The template is read a frame later, so that the scene that holds this component starts first.
Routine InstantiateObjectFromResources::LoadAndInstantiate() {
    co_yield NextFrame;
    const Handle<SceneObject> resource = Templates::Load(Name);
    if (resource) {
        Instantiate(resource)->SetName(Name);
    }
}

}
