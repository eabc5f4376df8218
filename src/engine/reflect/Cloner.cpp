/*
 * Copies objects field by field through their type descriptions, remembering which copy stands for
 * which original. An object met again yields the copy already made, so shared references stay
 * shared and cycles end.
 */
#include "engine/reflect/Cloner.h"

namespace engine {

Ref<Object> Cloner::CreateLike(const Object& original) {
    const TypeInfo& type = TypeInfo::Of(original);
    if (!type.Can().Create) {
        Throw("Cannot clone a " + type.Name() + ": it needs a description and a default constructor");
    }
    Ref<Object> copy = type.Can().Create();
    // Entered before any field is copied, so that a reference leading back to the original finds
    // this copy instead of starting another.
    Enter(original, *copy);
    return copy;
}

void Cloner::Enter(const Object& original, Object& copy) {
    _copies[&original] = &copy;
}

Object* Cloner::CopyOf(const Object* original) const {
    const auto found = _copies.find(original);
    return found == _copies.end() ? nullptr : found->second;
}

Ref<Object> Cloner::Clone(const Object& original) {
    if (Object* known = CopyOf(&original)) {
        return known;
    }
    Ref<Object> copy = CreateLike(original);
    CopyRecord(RecordOf(*copy), RecordOf(original), TypeInfo::Of(original));
    return copy;
}

void Cloner::CopyRecord(void* to, const void* from, const TypeInfo& type) {
    CopyFields(to, from, type);
    // Runs once all the fields are in place.
    if (type.Can().AfterRead) {
        type.Can().AfterRead(to);
    }
}

void Cloner::CopyFields(void* to, const void* from, const TypeInfo& type) {
    // This hook runs on the original, so cloning may change it despite the const.
    if (type.Can().BeforeWrite) {
        type.Can().BeforeWrite(const_cast<void*>(from));
    }
    // Two records of one type have the same layout, so each field lies as far from its twin as the records do.
    const uintptr_t distance = reinterpret_cast<uintptr_t>(from) - reinterpret_cast<uintptr_t>(to);
    // The distance may wrap below zero and still works: with the copy at 0x2000 and the original
    // at 0x1000, the field at 0x2010 is read from 0x1010.
    type.ForEachField(to, [this, distance](const FieldInfo& field, void* value) {
        field.Type->Copy(value, reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(value) + distance), *this);
    });
}

}
