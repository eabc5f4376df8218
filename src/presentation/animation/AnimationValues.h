#pragma once

#include "core/values/Value.h"
#include "presentation/animation/Bindings.h"

namespace game {

/// Several values under one root.
class ValueList final : public virtual IValue {
public:
    std::vector<Ref<IValue>> Values;

    std::vector<Ref<IValue>> Inputs() override { return Values; }
    bool Animated() const override { return true; }
};

/// A vector that is read off a target of the current animation, resolved anew each time.
class Vector3Bound : public ValueVector3 {
public:
    game::Binding Binding;
};

/// The world position of a point that is local to the first target; zero without one.
class Vector3BoundPosition final : public Vector3Bound {
public:
    Ref<IVector3Value> Offset = Constant(Vector3::Zero);

    Vector3 Get() override;
    std::vector<Ref<IValue>> Inputs() override { return {Offset}; }
};

/// Passes on the value that code has bound to it, or 0.
class AnimationFloatParameter final : public ValueFloatWithoutInputs {
public:
    Ref<IFloatValue> BoundValue;

    float Get() override { return Evaluate(BoundValue); }
};

}
