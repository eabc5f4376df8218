#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

class Weapon;

/// Changes the look of a weapon's view.
class IWeaponAction : public virtual Object {
public:
    virtual void Apply(Weapon& weapon) = 0;
};

}
