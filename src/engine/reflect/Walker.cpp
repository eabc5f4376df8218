/*
 * Recurses through reflected data: a record hands out its fields, a field's codec gets the walker
 * to call back, and owned references lead on to further objects.
 */
#include "engine/reflect/Walker.h"

#include "engine/reflect/Asset.h"

namespace engine {

void Walker::VisitObject(Object& object) {
    // Marked before its record is entered, so a cycle of references ends here.
    if (_visited.insert(&object).second) {
        VisitRecord(RecordOf(object), TypeInfo::Of(object));
    }
}

void Walker::VisitRecord(void* record, const TypeInfo& type) {
    type.ForEachField(record, [this](const FieldInfo& field, void* value) { VisitField(field, value); });
}

void Walker::VisitField(const FieldInfo& field, void* value) {
    field.Type->Walk(value, *this);
}

void Walker::VisitElement(size_t index, void* value, const Codec& codec) {
    codec.Walk(value, *this);
}

void Walker::VisitReference(void* value, const Codec::Reference& reference) {
    // A reference that does not own leaves `object` null, which ends the walk.
    Object* object = reference.Owns ? reference.Get(value) : nullptr;
    const Asset* asset = Cast<Asset>(object);
    if (object && (!asset || asset->AssetPath().empty())) {
        VisitObject(*object);
    }
}

}
