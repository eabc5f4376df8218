#pragma once

#include "core/containers/LazySequence.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

/// A node of a value graph, whatever its result type.
class IValue : public virtual Object {
public:
    /// The direct operands in the order of evaluation; none for a leaf.
    virtual std::vector<Ref<IValue>> Inputs() = 0;
    /// Whether it changes by itself while an animation plays.
    virtual bool Animated() const { return false; }
    virtual std::string ToString();

    /// The descendants that are a T, depth first. Empty operand slots are skipped.
    template <class T>
    LazySequence<Ref<T>> AllChildrenOfType() {
        for (const Ref<IValue>& input : Inputs()) {
            if (!input) {
                continue;
            }
            for (const Ref<T>& node : input->AllOfType<T>()) {
                co_yield node;
            }
        }
    }

    /// The same, after this node itself if it is a T.
    template <class T>
    LazySequence<Ref<T>> AllOfType() {
        if (T* self = Cast<T>(this)) {
            co_yield self;
        }
        for (const Ref<T>& node : AllChildrenOfType<T>()) {
            co_yield node;
        }
    }

    /// Exports every exportable value of the tree.
    void ExportAll();
};

/// A node that gives a T. Nothing is cached: every call evaluates the operands again.
template <class T>
class IValueOf : public virtual IValue {
public:
    virtual T Get() = 0;
};

/// A value that can also be written.
template <class T>
class IMutableValue : public virtual IValueOf<T> {
public:
    virtual void Set(T value) = 0;
};

/// A node that can push its current value to the target that it is bound to.
class IExportableValue : public virtual IValue {
public:
    virtual void Export() = 0;
};

/// In content a bare number is a constant and [1, 3] a random range.
class IFloatValue : public virtual IValueOf<float> {};

/// In content a vector is a constant.
class IVector2Value : public virtual IValueOf<Vector2> {};

/// In content a vector is a constant.
class IVector3Value : public virtual IValueOf<Vector3> {};

/// Constant leaves, as defaults of operand fields: `Ref<IFloatValue> Cooldown = Constant(1.0f);`.
Ref<IFloatValue> Constant(float value);
Ref<IVector2Value> Constant(Vector2 value);
Ref<IVector3Value> Constant(Vector3 value);

/// The value of an operand slot; zero for an empty one.
float Evaluate(const Ref<IFloatValue>& operand);
Vector2 Evaluate(const Ref<IVector2Value>& operand);
Vector3 Evaluate(const Ref<IVector3Value>& operand);

namespace ValueFormatter {

/// A float value in a numeric format such as "F1"; any other value as its own text.
std::string Format(std::string_view fmt, IValue& value);

}

}
