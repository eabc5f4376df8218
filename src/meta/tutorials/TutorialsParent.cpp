/*
 * Keeps one shared handle to the node that holds tutorial overlays, so the static calls need no
 * instance. WhenCreated points it at the component's own transform, and the last view created or
 * node set wins.
 */
#include "meta/tutorials/TutorialsParent.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(TutorialsParent, Component) {}

namespace {

Handle<Transform> tutorialsNode;

ON_RESET {
    tutorialsNode = {};
}

}

Handle<engine::Transform> TutorialsParent::Transform() {
    return tutorialsNode;
}

void TutorialsParent::SetTransform(Handle<engine::Transform> transform) {
    tutorialsNode = transform;
}

bool TutorialsParent::IsTutorialActive() {
    // An empty handle and a childless node both mean no tutorial.
    return tutorialsNode && tutorialsNode->ChildCount() > 0;
}

void TutorialsParent::Clear() {
    if (tutorialsNode) {
        TransformExtensions::DestroyAllChilds(*tutorialsNode);
    }
}

void TutorialsParent::WhenCreated() {
    tutorialsNode = &GetTransform();
}

}
