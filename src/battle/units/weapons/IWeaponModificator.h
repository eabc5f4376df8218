#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

class Weapon;

/// A lasting change made once to a weapon, never to its configuration.
class IWeaponModificator : public virtual Object {
public:
    virtual void ApplyTo(Weapon& weapon) = 0;
};

}
