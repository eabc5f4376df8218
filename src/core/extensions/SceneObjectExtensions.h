#pragma once

#include "engine/scene/SceneObject.h"

namespace game::SceneObjectExtensions {

template <class T>
Handle<T> GetOrAddComponent(SceneItem& go) {
    const Handle<T> existing = go.GetComponent<T>();
    return existing ? existing : go.AddComponent<T>();
}

/// These two reach every canvas, sprite renderer and particle system on or below the object, active or not.
void UpdateSortingLayer(SceneItem& go, std::string_view sortingLayerName);
void UpdateSortingOrder(SceneItem& go, int order);

}
