#pragma once

#include "engine/reflect/BookkeepingMemory.h"
#include "engine/reflect/Codec.h"

#include <unordered_set>

namespace engine {

/// Goes through the described fields of a record and of all that it owns, each object once. It does not enter assets
/// that have a name, nor what a Handle refers to. Override the steps of interest.
class Walker {
public:
    virtual ~Walker() = default;

    void VisitObject(Object& object);
    virtual void VisitRecord(void* record, const TypeInfo& type);
    virtual void VisitField(const FieldInfo& field, void* value);
    virtual void VisitElement(size_t index, void* value, const Codec& codec);
    virtual void VisitReference(void* value, const Codec::Reference& reference);

private:
    std::pmr::unordered_set<const Object*> _visited{&BookkeepingMemory()};
};

}
