#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"

/// Lets scripts take whole templates from the battle's pool, which knows objects by one of their components.
namespace game::PooledObjects {

/// The part of a template by which the battle's pool knows it: the one through which its instances go back (a
/// returner, a damage number, a shot), or else its first component. None for a template without components.
Handle<Component> KeyOf(const SceneObject& original);

/// An instance at the position, unturned and at the template's scale, given by the component through which it goes
/// back. None for a template without components.
Handle<Component> Take(const SceneObject& original, Vector2 position);

/// The same, for an instance that nobody will give back: one with a ReturnToSceneObjectPoolWithDelay does so itself.
Handle<Component> TakeForOneShow(const SceneObject& original, Vector2 position);

}
