#pragma once

#include "engine/reflect/TypeInfo.h"

namespace engine {
class SceneObject;
}

namespace game {

class IWeaponFindTarget;
class Unit;

/// A unit's body and view are reused, while its components are made anew: what these hang there must go with them.
namespace UnitAttachments {

void DestroyWithUnit(Unit& unit, SceneObject& object);
/// The trigger through which the finder sees units, if it has one.
void DestroyWithUnit(Unit& unit, IWeaponFindTarget& finder);

}

}
