#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

/// Flashes and tints a unit's view. A tint is removed by the holder that set it.
class IUnitHighlight : public virtual Object {
public:
    virtual void Blink(bool restart) = 0;
    virtual void SetBurning(Object& holder, float value) = 0;
    virtual void RemoveBurning(Object& holder) = 0;
    virtual void SetFreeze(Object& holder, float value) = 0;
    virtual void RemoveFreeze(Object& holder) = 0;
    virtual void SetBlendColor(Object& holder, Color color) {}
    virtual void RemoveBlendColor(Object& holder) {}
    virtual void ReturnToPool() = 0;
};

}
