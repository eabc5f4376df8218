#pragma once

#include "engine/reflect/Codec.h"

namespace engine {

/// A described field of one object. Valid while that object lives and the records on the way to it are not replaced.
struct FieldValue {
    void* Address = nullptr;
    const Codec* Type = nullptr;

    explicit operator bool() const { return Address != nullptr; }

    /// Null unless the field is exactly a T.
    template <class T>
    T* As() const {
        return Type && Type->CppType() == typeid(T) ? static_cast<T*>(Address) : nullptr;
    }
};

/// Finds a field by name, or by a dotted path through records and references: "Color.A". Tests false when none.
FieldValue FindField(Object& object, std::string_view path);
FieldValue FindField(void* record, const TypeInfo& type, std::string_view path);

bool HasMethod(const Object& object, std::string_view name);
/// Calls a described method by name. Returns false when the object has none of that name.
bool CallMethod(Object& object, std::string_view name, const Json& argument = {});

Ref<Object> CloneObject(const Object& object);
Ref<Object> CopyObject(const Object& object);

/// A deep copy of the described fields, of the object's dynamic type. References among the copied objects lead to the
/// copies; the assets that it refers to are shared.
template <class T>
Ref<T> Clone(const T& object) {
    return Cast<T>(CloneObject(object));
}

/// A member-wise copy, by the copy constructor of the object's dynamic type, which must be described.
template <class T>
Ref<T> ShallowCopy(const T& object) {
    return Cast<T>(CopyObject(object));
}

}
