/*
 * Offers access to objects by name at run time: fields by path, methods by name, and deep or
 * member-wise copies. Each function starts from the object's dynamic type and its matching record
 * address, since the descriptions work on untyped pointers. Deep cloning takes two passes, because
 * a reference may be copied before the object it leads to.
 */
#include "engine/reflect/Reflection.h"

#include "engine/reflect/Asset.h"
#include "engine/reflect/Cloner.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Reader.h"
#include "engine/reflect/Walker.h"

namespace engine {
namespace {

/// Redirects the Handles that were copied before their targets were.
class HandleRemapper final : public Walker {
public:
    explicit HandleRemapper(const Cloner& cloner) : _cloner(cloner) {}

    void VisitReference(void* value, const Codec::Reference& reference) override {
        Object* target = reference.Get(value);
        if (Object* copy = _cloner.CopyOf(target)) {
            // A target that was cloned is swapped for its copy. Any other target is walked further
            // unless it is an asset, as assets are shared and must not be altered through the
            // clone.
            reference.Set(value, copy);
        } else if (!Cast<Asset>(target)) {
            Walker::VisitReference(value, reference);
        }
    }

private:
    const Cloner& _cloner;
};

}

FieldValue FindField(Object& object, std::string_view path) {
    return FindField(RecordOf(object), TypeInfo::Of(object), path);
}

FieldValue FindField(void* record, const TypeInfo& type, std::string_view path) {
    // Splits at the first dot: "Color.A" looks up "Color" here and passes "A" on. Without a dot,
    // substr takes the whole path.
    const size_t dot = path.find('.');
    const auto [field, value] = type.FindField(record, path.substr(0, dot));
    if (!field) {
        return {};
    }
    if (dot == std::string_view::npos) {
        return {value, field->Type};
    }
    const std::string_view rest = path.substr(dot + 1);
    if (const TypeInfo* inner = field->Type->AsRecord()) {
        return FindField(value, *inner, rest);
    }
    // A field that is no record can only be passed through as a reference. The search goes on in
    // the target's dynamic type, and an empty reference ends it with an empty result.
    const Codec::Reference* reference = field->Type->AsReference();
    Object* target = reference ? reference->Get(value) : nullptr;
    return target ? FindField(*target, rest) : FieldValue{};
}

bool HasMethod(const Object& object, std::string_view name) {
    return TypeInfo::Of(object).FindMethod(RecordOf(object), name).first != nullptr;
}

bool CallMethod(Object& object, std::string_view name, const Json& argument) {
    // The record returned may be a base part of the object, at another address, and the method
    // must be called on that one.
    const auto [method, record] = TypeInfo::Of(object).FindMethod(RecordOf(object), name);
    if (method) {
        method->Call(record, argument);
    }
    return method != nullptr;
}

Ref<Object> CloneObject(const Object& object) {
    Cloner cloner;
    Ref<Object> copy = cloner.Clone(object);
    // Runs only after the whole clone is done, when the cloner knows every copy.
    HandleRemapper(cloner).VisitObject(*copy);
    if (const Asset* asset = Cast<Asset>(&object)) {
        Cast<Asset>(copy)->SetAssetPath(asset->AssetPath());
    }
    return copy;
}

Ref<Object> CopyObject(const Object& object) {
    const TypeInfo& type = TypeInfo::Of(object);
    if (!type.Can().CopyMembers) {
        Throw("Cannot copy a " + type.Name() + ": it needs a description and a copy constructor");
    }
    return type.Can().CopyMembers(RecordOf(object));
}

void Describing::ReadArgument(void* value, const Codec& codec, const Json& json) {
    // A null argument leaves the value as the caller prepared it.
    if (!json.IsNull()) {
        Reader reader(Reader::Mode::Content, "argument");
        reader.ReadValue("", value, codec, json);
        reader.ThrowFaults();
    }
}

}
