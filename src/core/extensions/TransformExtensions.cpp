/*
 * Changes single axes of a transform and walks its children. The axis setters read the whole
 * vector, replace one component and write it back; the inverting functions go through them with
 * the negated value. The destroying functions work on a reversed snapshot of the direct children,
 * while the two recursive walks read the live hierarchy.
 */
#include "core/extensions/TransformExtensions.h"

#include "core/extensions/VectorExtensions.h"
#include "engine/scene/SceneObject.h"

namespace game::TransformExtensions {
namespace {

using namespace VectorExtensions;

/// A copy of the list, because callbacks of a dying child may change its siblings.
std::vector<Handle<Transform>> ChildrenFromLast(const Transform& transform) {
    const auto children = transform.Children();
    return {children.rbegin(), children.rend()};
}

}

void SetX(Transform& transform, float x) {
    transform.SetPosition(WithX(transform.Position(), x));
}

void SetY(Transform& transform, float y) {
    transform.SetPosition(WithY(transform.Position(), y));
}

void SetZ(Transform& transform, float z) {
    transform.SetPosition(WithZ(transform.Position(), z));
}

void InvertX(Transform& transform) {
    // Mirrors the position across the world's x = 0 plane, whatever the parent's position is.
    SetX(transform, -transform.Position().X);
}

void InvertY(Transform& transform) {
    SetY(transform, -transform.Position().Y);
}

void InvertZ(Transform& transform) {
    SetZ(transform, -transform.Position().Z);
}

void SetLocalX(Transform& transform, float x) {
    // Measured from the parent, unlike SetX, so the two agree only where the parent's space
    // matches the world's.
    transform.SetLocalPosition(WithX(transform.LocalPosition(), x));
}

void SetLocalY(Transform& transform, float y) {
    transform.SetLocalPosition(WithY(transform.LocalPosition(), y));
}

void SetLocalZ(Transform& transform, float z) {
    transform.SetLocalPosition(WithZ(transform.LocalPosition(), z));
}

void SetScaleX(Transform& transform, float scale) {
    transform.SetLocalScale(WithX(transform.LocalScale(), scale));
}

void SetScaleY(Transform& transform, float scale) {
    transform.SetLocalScale(WithY(transform.LocalScale(), scale));
}

void SetScaleZ(Transform& transform, float scale) {
    transform.SetLocalScale(WithZ(transform.LocalScale(), scale));
}

void InvertScaleX(Transform& transform) {
    // Flips the sign and keeps the size, so a second call restores the first state.
    SetScaleX(transform, -transform.LocalScale().X);
}

void InvertScaleY(Transform& transform) {
    SetScaleY(transform, -transform.LocalScale().Y);
}

void InvertScaleZ(Transform& transform) {
    SetScaleZ(transform, -transform.LocalScale().Z);
}

void DestroyAllChilds(Transform& transform, Handle<Transform> except) {
    for (const Handle<Transform>& child : ChildrenFromLast(transform)) {
        // The default empty handle equals no child, so every child goes.
        if (child != except) {
            Destroy(child->GetSceneObject());
        }
    }
}

void DestroyAllChildsImmediate(Transform& transform, Handle<Transform> except) {
    for (const Handle<Transform>& child : ChildrenFromLast(transform)) {
        // Destruction happens within the loop here, so an earlier child's callbacks may already
        // have destroyed this one. The handle is tested before it is used.
        if (child && child != except) {
            DestroyImmediate(child->GetSceneObject());
        }
    }
}

void DestroyAllChilds(Transform& transform, const std::function<bool(Transform&)>& except) {
    for (const Handle<Transform>& child : ChildrenFromLast(transform)) {
        // The predicate returns true for a child to keep. It must not be an empty function, since
        // calling one throws.
        if (child && !except(*child)) {
            SceneObject& object = child->GetSceneObject();
            object.SetActive(false);
            Destroy(object);
        }
    }
}

Handle<Transform> FindChildRecursively(Transform& current, std::string_view name) {
    // With duplicate names the first match in depth-first order wins, and current itself can be
    // that match.
    if (current.GetSceneObject().Name() == name) {
        return current;
    }
    for (Transform* child : current.Children()) {
        if (const Handle<Transform> found = FindChildRecursively(*child, name)) {
            return found;
        }
    }
    return {};
}

void ApplyToChildRecursively(Transform& current, const std::function<void(Transform&)>& action) {
    action(current);
    // The count is read again on each pass to pick up new children. The action must leave current
    // alive, and removing a child shifts later ones down an index, so one would be skipped. An
    // action that adds a child to every transform it gets never ends.
    for (int i = 0; i < current.ChildCount(); ++i) {
        ApplyToChildRecursively(current.Child(i), action);
    }
}

}
