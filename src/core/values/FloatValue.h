#pragma once

#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

/// A float that tells of every write, even of the value that it already holds. It is a cell, not a node.
class FloatValue final : public virtual Object {
public:
    Event<float> OnChanged;

    float Value() const { return _value; }

    void SetValue(float value) {
        _value = value;
        OnChanged(value);
    }

private:
    float _value = 0.0f;
};

}
