/*
 * Turns the function pointers that describe a C++ type into one object that reads, writes, copies
 * and walks its values. Codec::For picks the class that fits and keeps the result for the rest of
 * the program. Codecs of lists and maps pass their items on to the codec of the item type, so a
 * call works its way down through nested values. Records and references need more than the value
 * itself, so there the Reader, Cloner or Walker handed along takes part.
 */
#include "engine/reflect/Codec.h"

#include "engine/reflect/Asset.h"
#include "engine/reflect/Cloner.h"
#include "engine/reflect/Reader.h"
#include "engine/reflect/Walker.h"

#include <charconv>
#include <memory>

namespace engine {
namespace {

template <class Kind, class... Args>
const Codec& Store(const Args&... args) {
    // The list is never freed, so codecs stay usable while other statics are destroyed. The
    // unique_ptr keeps a codec at its address when the vector grows, which the references handed
    // out depend on.
    static auto& codecs = *new std::vector<std::unique_ptr<Codec>>;
    return *codecs.emplace_back(std::make_unique<Kind>(args...));
}

std::string IndexStep(size_t index) {
    return "[" + std::to_string(index) + "]";
}

class LeafCodec final : public Codec {
public:
    LeafCodec(const std::type_info& type, Leaf leaf) : Codec(type), _leaf(leaf) {}

    void Read(void* value, const Json& json, Reader&) const override { _leaf.Read(value, json); }
    Json Write(const void* value) const override { return _leaf.Write(value); }
    void Copy(void* to, const void* from, Cloner&) const override { _leaf.Assign(to, from); }

private:
    Leaf _leaf;
};

class EnumCodec final : public Codec {
public:
    EnumCodec(const std::type_info& type, Enumeration access) : Codec(type), _access(access) {}

    void Read(void* value, const Json& json, Reader& reader) const override {
        // Only a bare number in Content mode is held against the members; other modes store it as
        // given. A name is checked in every mode, since NumberOf refuses one it cannot find.
        if (reader.GetMode() == Reader::Mode::Content && json.IsNumber()) {
            RequireMember(json.AsInteger());
        }
        _access.Set(value, NumberOf(json));
    }

    // The number is written, not the name, so renumbering the members changes the meaning of data
    // already saved.
    Json Write(const void* value) const override { return _access.Get(value); }
    void Copy(void* to, const void* from, Cloner&) const override { _access.Set(to, _access.Get(from)); }

private:
    int64_t NumberOf(const Json& json) const {
        if (json.IsText()) {
            return NumberOf(json.AsText());
        }
        if (!json.IsArray()) {
            return json.AsInteger();
        }
        // Names in a list are joined by OR: with members of 1 and 4, naming both gives 5. An empty
        // list gives 0.
        int64_t flags = 0;
        for (const Json& flag : json.Items()) {
            flags |= NumberOf(flag);
        }
        return flags;
    }

    int64_t NumberOf(const std::string& name) const {
        if (const std::optional<int64_t> number = EnumInfo::Of(CppType()).Parse(name)) {
            return *number;
        }
        Refuse("\"" + name + "\"");
    }

    /// An enumeration without a description takes any number.
    void RequireMember(int64_t number) const {
        const std::vector<int64_t>& members = EnumInfo::Of(CppType()).Values();
        if (!members.empty() && std::ranges::count(members, number) == 0) {
            Refuse(std::to_string(number));
        }
    }

    [[noreturn]] void Refuse(const std::string& given) const {
        std::string choices;
        for (const std::string& choice : EnumInfo::Of(CppType()).Names()) {
            choices += choices.empty() ? choice : ", " + choice;
        }
        Throw(given + " is none of: " + choices);
    }

    Enumeration _access;
};

class SequenceCodec final : public Codec {
public:
    SequenceCodec(const std::type_info& type, Sequence list) : Codec(type), _list(list) {}

    void Read(void* value, const Json& json, Reader& reader) const override {
        // Null empties a vector or an optional; an array keeps its length and goes back to default
        // elements.
        if (json.IsNull()) {
            _list.Refill(value, 0);
        } else if (_list.IsOptional) {
            _list.Refill(value, 1);
            _list.Element().Read(_list.At(value, 0), json, reader);
        } else {
            ReadItems(value, json, reader);
        }
    }

    Json Write(const void* value) const override {
        if (_list.IsOptional) {
            return _list.Size(value) ? _list.Element().Write(ItemOf(value, 0)) : Json();
        }
        Json items = Json::MakeArray();
        for (size_t index = 0; index < _list.Size(value); ++index) {
            items.Append(_list.Element().Write(ItemOf(value, index)));
        }
        return items;
    }

    void Copy(void* to, const void* from, Cloner& cloner) const override {
        const size_t size = _list.Size(from);
        _list.Refill(to, size);
        for (size_t index = 0; index < size; ++index) {
            _list.Element().Copy(_list.At(to, index), ItemOf(from, index), cloner);
        }
    }

    void Walk(void* value, Walker& walker) const override {
        for (size_t index = 0; index < _list.Size(value); ++index) {
            walker.VisitElement(index, _list.At(value, index), _list.Element());
        }
    }

private:
    const void* ItemOf(const void* list, size_t index) const { return _list.At(const_cast<void*>(list), index); }

    void ReadItems(void* value, const Json& json, Reader& reader) const {
        if (!json.IsArray()) {
            Throw("Expected a list");
        }
        _list.Refill(value, json.Size());
        // A std::array ignores the size asked of Refill: four values for an array of three leave
        // Size at 3 and end here. With two values, the third element stays at its default.
        if (_list.Size(value) < json.Size()) {
            Throw("Expected a list of at most " + std::to_string(_list.Size(value)) + " values");
        }
        for (size_t index = 0; index < json.Size(); ++index) {
            reader.ReadValue(IndexStep(index), _list.At(value, index), _list.Element(), json.Items()[index]);
        }
    }

    Sequence _list;
};

class MapCodec final : public Codec {
public:
    MapCodec(const std::type_info& type, Map map) : Codec(type), _map(map) {}

    void Read(void* value, const Json& json, Reader& reader) const override {
        if (!json.IsObject() && !json.IsNull()) {
            Throw("Expected an object");
        }
        _map.Clear(value);
        for (size_t index = 0; index < json.Size(); ++index) {
            const std::string& key = json.Keys()[index];
            reader.At(key, [&] {
                // The key is read into a local first, since its entry can only be reached once the
                // key is known. The slot is filled before the next Add, so it need not outlast a
                // change to the map.
                void* slot = _map.Add(value, [&](void* own) { _map.Key().Read(own, KeyAsValue(key), reader); });
                _map.Value().Read(slot, json.Items()[index], reader);
            });
        }
    }

    Json Write(const void* value) const override {
        Json members = Json::MakeObject();
        for (size_t index = 0; index < _map.Size(value); ++index) {
            const auto [key, item] = _map.At(const_cast<void*>(value), index);
            const Json name = _map.Key().Write(key);
            // A key that is no text goes in as its JSON: an enumeration member of value 3 becomes
            // "3", which KeyAsValue turns back into a number.
            members.Set(name.IsText() ? name.AsText() : name.Dump(), _map.Value().Write(item));
        }
        return members;
    }

    void Copy(void* to, const void* from, Cloner& cloner) const override {
        _map.Clear(to);
        for (size_t index = 0; index < _map.Size(from); ++index) {
            const auto entry = _map.At(const_cast<void*>(from), index);
            void* slot = _map.Add(to, [&](void* key) { _map.Key().Copy(key, entry.first, cloner); });
            _map.Value().Copy(slot, entry.second, cloner);
        }
    }

    void Walk(void* value, Walker& walker) const override {
        for (size_t index = 0; index < _map.Size(value); ++index) {
            walker.VisitElement(index, _map.At(value, index).second, _map.Value());
        }
    }

private:
    /// JSON has only texts for keys: digits stand for a number, unless the keys are texts anyway.
    Json KeyAsValue(const std::string& key) const {
        int64_t number = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
        // The number counts only if it takes up the whole key: "12" becomes 12, while "12a", an
        // empty key and one too large for int64_t stay texts.
        const bool isNumber = error == std::errc() && end == key.data() + key.size();
        return isNumber && _map.Key().CppType() != typeid(std::string) ? Json(number) : Json(key);
    }

    Map _map;
};

class RecordCodec final : public Codec {
public:
    RecordCodec(const std::type_info& type, const TypeInfo& record) : Codec(type), _record(record) {}

    const TypeInfo* AsRecord() const override { return &_record; }

    void Read(void* value, const Json& json, Reader& reader) const override {
        // Null leaves the record as it was, whereas it empties a vector or a map.
        if (!json.IsNull()) {
            reader.ReadRecord(value, _record, json);
        }
    }

    Json Write(const void* value) const override {
        Json json = Json::MakeObject();
        WriteRecord(json, value, _record);
        return json;
    }

    void Copy(void* to, const void* from, Cloner& cloner) const override { cloner.CopyRecord(to, from, _record); }
    void Walk(void* value, Walker& walker) const override { walker.VisitRecord(value, _record); }

private:
    const TypeInfo& _record;
};

/// What the codecs of Ref and Handle share.
class ReferenceCodec : public Codec {
public:
    ReferenceCodec(const std::type_info& type, Reference access) : Codec(type), _access(access) {}

    const Reference* AsReference() const override { return &_access; }
    void Walk(void* value, Walker& walker) const override { walker.VisitReference(value, _access); }

protected:
    Reference _access;
};

class HandleCodec final : public ReferenceCodec {
public:
    using ReferenceCodec::ReferenceCodec;

    void Read(void* value, const Json& json, Reader& reader) const override {
        _access.Set(value, json.IsNull() ? nullptr : reader.FindSceneItem(_access.Target(), json.AsText()));
    }

    // A handle's target is not saved: whatever it points to, the result is a default Json.
    Json Write(const void*) const override { return {}; }

    void Copy(void* to, const void* from, Cloner& cloner) const override {
        Object* original = _access.Get(from);
        Object* copy = cloner.CopyOf(original);
        // A target copied along is replaced by its copy, so links inside the copied group stay
        // inside it. A target outside the group is shared with the original.
        _access.Set(to, copy ? copy : original);
    }
};

class RefCodec final : public ReferenceCodec {
public:
    using ReferenceCodec::ReferenceCodec;

    void Read(void* value, const Json& json, Reader& reader) const override {
        if (json.IsNull()) {
            _access.Set(value, nullptr);
        } else if (json.IsObject()) {
            ReadObject(value, json, reader);
        } else if (const Json longForm = _access.Target().Expand(json); longForm.IsObject()) {
            // Clearing the reference makes ReadObject create a new object, where the object form
            // above may fill the one already there. Expand is asked before FindAsset, so a text
            // with a long form is never taken for an asset path.
            _access.Set(value, nullptr);
            ReadObject(value, longForm, reader);
        } else if (json.IsText()) {
            _access.Set(value, reader.FindAsset(_access.Target(), json.AsText()).Get());
        } else {
            Throw("Expected an object that describes a " + _access.Target().Name());
        }
    }

    Json Write(const void* value) const override {
        const Object* object = _access.Get(value);
        if (!object) {
            return {};
        }
        // An asset with a path is written as that path alone, a text that Read can look up through
        // FindAsset. One without a path is written out field by field like other objects.
        if (const Asset* asset = Cast<Asset>(object); asset && !asset->AssetPath().empty()) {
            return asset->AssetPath();
        }
        const TypeInfo& type = TypeInfo::Of(*object);
        Json json = Json::MakeObject();
        if (&type != &_access.Target()) {
            json.Set("$type", type.Name());
        }
        WriteRecord(json, RecordOf(*object), type);
        return json;
    }

    void Copy(void* to, const void* from, Cloner& cloner) const override {
        Object* original = _access.Get(from);
        Object* copy = cloner.CopyOf(original);
        // Two Refs to one object end up sharing one copy, since the second finds what the first
        // had made. An asset that is not already part of the copy is shared rather than cloned,
        // with or without a path.
        if (copy || !original || Cast<Asset>(original)) {
            _access.Set(to, copy ? copy : original);
        } else {
            _access.Set(to, cloner.Clone(*original).Get());
        }
    }

private:
    void ReadObject(void* value, const Json& json, Reader& reader) const {
        Ref<Object> object = _access.Get(value);
        const Asset* asset = Cast<Asset>(object.Get());
        // An object already there is filled in place, unless the JSON names a type or the object
        // is an asset with a path: others may hold that one too, and would see it change. The
        // local Ref keeps the object alive until reading is done.
        if (!object || json.Find("$type") || (asset && !asset->AssetPath().empty())) {
            object = Reader::Create(_access.Target(), json);
            _access.Set(value, object.Get());
        }
        reader.ReadRecord(RecordOf(*object), TypeInfo::Of(*object), json);
    }
};

}

void Codec::WriteRecord(Json& json, const void* record, const TypeInfo& type) {
    if (!type.IsDescribed()) {
        Throw("Cannot write a " + type.Name() + ": it has no description");
    }
    // The hook runs before the fields are visited, so they are written with what it sets. It gets
    // the record without const, so writing may change the original.
    if (type.Can().BeforeWrite) {
        type.Can().BeforeWrite(const_cast<void*>(record));
    }
    type.ForEachField(const_cast<void*>(record), [&](const FieldInfo& field, void* value) {
        if (field.IsSaved) {
            json.Set(field.Name, field.Type->Write(value));
        }
    });
}

// Each call makes another codec without looking for an earlier one; CodecOf calls once per type
// and keeps the reference.
const Codec& Codec::For(const std::type_info& type, Leaf leaf) {
    return Store<LeafCodec>(type, leaf);
}

const Codec& Codec::For(const std::type_info& type, Enumeration enumeration) {
    return Store<EnumCodec>(type, enumeration);
}

const Codec& Codec::For(const std::type_info& type, Sequence sequence) {
    return Store<SequenceCodec>(type, sequence);
}

const Codec& Codec::For(const std::type_info& type, Map map) {
    return Store<MapCodec>(type, map);
}

const Codec& Codec::For(const std::type_info& type, Reference reference) {
    // Owns decides how far saving and cloning reach: true gives RefCodec, which can write and
    // clone the object itself, false gives HandleCodec, which does neither.
    return reference.Owns ? Store<RefCodec>(type, reference) : Store<HandleCodec>(type, reference);
}

const Codec& Codec::For(const std::type_info& type, const TypeInfo& record) {
    return Store<RecordCodec>(type, record);
}

}
