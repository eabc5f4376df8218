/*
 * Sets local scales from a wanted world scale or from another object. World scales are reached by
 * dividing out what the parents contribute, once per call, so a later change in a parent's scale
 * is not followed.
 */
#include "core/components/layout/Scalers.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(LocalScaleToGlobalScaleOnAwake, Component) {
    FIELD(Scale);
}

DESCRIBE(SetWorldScale, Component) {
    FIELD(Scale);
    METHOD(Set);
}

DESCRIBE(SyncLocalScale, Component) {
    FIELD(Source).Optional();
}

/// An axis that the parents have flattened cannot be made up for, and takes the scale as it is.
static void ApplyWorldScale(Transform& transform, Vector3 scale) {
    const auto within = [](float wanted, float inherited) { return inherited != 0.0f ? wanted / inherited : wanted; };
    // With its own scale at one, the world scale read next is that of the parents alone. A wanted
    // 2 under parents of 4 then becomes a local 0.5.
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    const Vector3 parents = transform.WorldScale();
    transform.SetLocalScale({within(scale.X, parents.X), within(scale.Y, parents.Y), within(scale.Z, parents.Z)});
}

void LocalScaleToGlobalScaleOnAwake::WhenCreated() {
    // The product is computed before the call, so resetting the local scale inside does not lose
    // the authored one.
    ApplyWorldScale(GetTransform(), GetTransform().LocalScale() * Scale);
}

void SetWorldScale::Set() {
    ApplyWorldScale(GetTransform(), Scale);
}

void SetWorldScale::WhenStarted() {
    Set();
}

void SyncLocalScale::EachFrame() {
    if (Source) {
        GetTransform().SetLocalScale(Source->LocalScale());
    }
}

}
