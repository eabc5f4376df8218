#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"

/// Lets scripts take whole templates from the battle's pool, which knows objects by one of their components.
namespace game::PooledObjects {

/// An instance at the position, unturned and at the template's scale, given by the component through which it goes
/// back. None for a template without components.
Handle<Component> Take(const SceneObject& original, Vector2 position);

/// The same, for an instance that nobody will give back: one with a ReturnToSceneObjectPoolWithDelay does so itself.
Handle<Component> TakeForOneShow(const SceneObject& original, Vector2 position);

}
