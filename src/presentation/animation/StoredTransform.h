#pragma once

#include "presentation/animation/TransformSpace.h"

namespace game {

/// A snapshot of a transform. The scale is always the local one.
class StoredTransform {
public:
    StoredTransform() = default;
    StoredTransform(const Transform& transform, TransformSpace space);

    Vector3 Position() const { return _position; }
    Vector3 Scale() const { return _scale; }
    Quaternion Rotation() const { return _rotation; }
    TransformSpace Space() const { return _space; }
    Vector3 Forward() const { return _rotation * Vector3::Forward; }

    void ApplyTo(Transform& transform) const;

private:
    Vector3 _position;
    Vector3 _scale = Vector3::One;
    Quaternion _rotation;
    TransformSpace _space = TransformSpace::Local;
};

/// Remembers where objects were, to put them back.
class SceneObjectStateStorage {
public:
    std::vector<std::pair<Handle<SceneObject>, StoredTransform>> Transforms;

    void AddTransformState(SceneObject& object, TransformSpace space);
    /// Skips the objects that are gone, and keeps the list.
    void RestoreState() const;
};

}
