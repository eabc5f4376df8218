/*
 * Takes snapshots of transforms and writes them back. A snapshot remembers its space, because its
 * position and rotation mean nothing in the other one.
 */
#include "presentation/animation/StoredTransform.h"

#include "engine/scene/SceneObject.h"

namespace game {

StoredTransform::StoredTransform(const Transform& transform, TransformSpace space)
    : _position(PositionIn(space, transform)),
      _scale(transform.LocalScale()),
      _rotation(RotationIn(space, transform)),
      _space(space) {}

// If the parent has moved since, a local snapshot follows the parent, while a world one returns to
// its old place.
void StoredTransform::ApplyTo(Transform& transform) const {
    SetPositionIn(_space, transform, _position);
    if (IsLocal(_space)) {
        transform.SetLocalRotation(_rotation);
    } else {
        transform.SetRotation(_rotation);
    }
    transform.SetLocalScale(_scale);
}

void SceneObjectStateStorage::AddTransformState(SceneObject& object, TransformSpace space) {
    // An object added twice is kept twice; RestoreState goes in order, so the later snapshot wins.
    Transforms.emplace_back(object, StoredTransform(object.GetTransform(), space));
}

void SceneObjectStateStorage::RestoreState() const {
    for (const auto& [object, stored] : Transforms) {
        if (object) {
            stored.ApplyTo(object->GetTransform());
        }
    }
}

}
