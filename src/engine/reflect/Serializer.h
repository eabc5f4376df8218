#pragma once

#include "engine/reflect/Codec.h"

/// Saved data: described values to JSON and back. Content is read by Assets instead.
namespace engine::Serializer {

void Read(void* value, const Codec& codec, const Json& json);

/// Enumerations become numbers, assets their names; an object held through a base type names its "$type".
template <class T>
Json Write(const T& value) {
    return CodecOf<T>().Write(&value);
}

/// Overwrites the value in place, leniently: missing keys keep what is there and unknown ones are ignored. Reads all
/// that it can, then throws if something did not fit.
template <class T>
void Read(T& value, const Json& json) {
    Read(&value, CodecOf<T>(), json);
}

/// As Write and Read, for an object of any dynamic type.
Json WriteObject(const Object& object);
void ReadObject(Object& object, const Json& json);

}
