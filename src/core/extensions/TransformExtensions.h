#pragma once

#include "engine/scene/Transform.h"

#include <functional>

/// Edits of one axis of a transform, and walks over its children.
namespace game::TransformExtensions {

/// The position in the world.
void SetX(Transform& transform, float x);
void SetY(Transform& transform, float y);
void SetZ(Transform& transform, float z);
void InvertX(Transform& transform);
void InvertY(Transform& transform);
void InvertZ(Transform& transform);

void SetLocalX(Transform& transform, float x);
void SetLocalY(Transform& transform, float y);
void SetLocalZ(Transform& transform, float z);

/// The local scale.
void SetScaleX(Transform& transform, float scale);
void SetScaleY(Transform& transform, float scale);
void SetScaleZ(Transform& transform, float scale);
void InvertScaleX(Transform& transform);
void InvertScaleY(Transform& transform);
void InvertScaleZ(Transform& transform);

/// From the last child to the first.
void DestroyAllChilds(Transform& transform, Handle<Transform> except = {});
void DestroyAllChildsImmediate(Transform& transform, Handle<Transform> except = {});
/// Also deactivates them, so that they disappear at once.
void DestroyAllChilds(Transform& transform, const std::function<bool(Transform&)>& except);

/// Depth first, beginning with current itself.
Handle<Transform> FindChildRecursively(Transform& current, std::string_view name);
/// Depth first, beginning with current itself. Children that the action adds are visited too.
void ApplyToChildRecursively(Transform& current, const std::function<void(Transform&)>& action);

}
