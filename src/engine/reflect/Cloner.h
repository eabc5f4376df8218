#pragma once

#include "engine/reflect/BookkeepingMemory.h"
#include "engine/reflect/Codec.h"

#include <unordered_map>

namespace engine {

/// One deep copy in progress: knows which copy stands for which original.
class Cloner {
public:
    /// An object of the same dynamic type, at its defaults, entered as the original's copy.
    Ref<Object> CreateLike(const Object& original);
    void Enter(const Object& original, Object& copy);
    /// Null for an object that is not part of this copy.
    Object* CopyOf(const Object* original) const;

    /// The copy of the object with all that it owns, made on first asking.
    Ref<Object> Clone(const Object& original);
    /// Copies the described fields, between the hooks of writing and reading.
    void CopyRecord(void* to, const void* from, const TypeInfo& type);
    /// The same, without the copy's AfterRead.
    void CopyFields(void* to, const void* from, const TypeInfo& type);

private:
    std::pmr::unordered_map<const Object*, Object*> _copies{&BookkeepingMemory()};
};

}
