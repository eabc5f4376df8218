#pragma once

#include "core/values/IValue.h"
#include "engine/format/Format.h"

namespace game {

/// The base of every node that gives a T.
template <class T>
class Value : public virtual IValueOf<T> {
public:
    bool Animated() const final { return false; }
    std::string ToString() override { return ToText(this->Get()); }
    operator T() { return this->Get(); }
};

/// The bases of nodes with operands.
class ValueFloat : public Value<float>, public virtual IFloatValue {};
class ValueVector2 : public Value<Vector2>, public virtual IVector2Value {};
class ValueVector3 : public Value<Vector3>, public virtual IVector3Value {};

/// The base of a leaf, which overrides Get alone.
template <class Base>
class ValueWithoutInputs : public Base {
public:
    std::vector<Ref<IValue>> Inputs() override { return {}; }
};

class ValueFloatWithoutInputs : public ValueWithoutInputs<ValueFloat> {};
class ValueVector2WithoutInputs : public ValueWithoutInputs<ValueVector2> {};
class ValueVector3WithoutInputs : public ValueWithoutInputs<ValueVector3> {};

}
