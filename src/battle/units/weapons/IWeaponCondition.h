#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

class Weapon;

/// Whether a bonus reaches a weapon.
class IWeaponCondition : public virtual Object {
public:
    virtual bool IsMet(Weapon& weapon) = 0;
};

}
