#pragma once

#include "engine/object/OrderedMap.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeInfo.h"

#include <array>
#include <optional>

namespace engine {

class Cloner;
class Reader;
class Walker;

/// How values of one C++ type are read, written, cloned and walked. The templates below only gather a few function
/// pointers; the work is done once, out of line, which keeps descriptions quick to compile.
class Codec {
public:
    /// A value without inner structure.
    struct Leaf {
        void (*Read)(void* value, const Json& json);
        Json (*Write)(const void* value);
        void (*Assign)(void* to, const void* from);
    };

    struct Enumeration {
        int64_t (*Get)(const void* value);
        void (*Set)(void* value, int64_t number);
    };

    /// A vector, an array, or an optional, which is a list of at most one.
    struct Sequence {
        const Codec& (*Element)();
        size_t (*Size)(const void* list);
        void (*Refill)(void* list, size_t size);
        void* (*At)(void* list, size_t index);
        bool IsOptional = false;
    };

    struct Map {
        const Codec& (*Key)();
        const Codec& (*Value)();
        size_t (*Size)(const void* map);
        void (*Clear)(void* map);
        std::pair<void*, void*> (*At)(void* map, size_t index);
        void* (*Add)(void* map, const std::function<void(void* key)>& fillKey);
    };

    /// A Ref or a Handle.
    struct Reference {
        TypeInfo& (*Target)();
        Object* (*Get)(const void* reference);
        void (*Set)(void* reference, Object* object);
        bool Owns = false;
    };

    /// Null for a type that is no bool, number, text or Json.
    static const Codec* ForBuiltIn(const std::type_info& type);
    static const Codec& For(const std::type_info& type, Leaf leaf);
    static const Codec& For(const std::type_info& type, Enumeration enumeration);
    static const Codec& For(const std::type_info& type, Sequence sequence);
    static const Codec& For(const std::type_info& type, Map map);
    static const Codec& For(const std::type_info& type, Reference reference);
    static const Codec& For(const std::type_info& type, const TypeInfo& record);

    /// Adds the saved fields of a record to a JSON object.
    static void WriteRecord(Json& json, const void* record, const TypeInfo& type);

    explicit Codec(const std::type_info& type) : _type(type) {}
    virtual ~Codec() = default;

    const std::type_info& CppType() const { return _type; }
    /// Null unless the values are records.
    virtual const TypeInfo* AsRecord() const { return nullptr; }
    /// Null unless the values are Refs or Handles.
    virtual const Reference* AsReference() const { return nullptr; }

    /// Overwrites the value in place. Throws when the JSON does not fit.
    virtual void Read(void* value, const Json& json, Reader& reader) const = 0;
    virtual Json Write(const void* value) const = 0;
    virtual void Copy(void* to, const void* from, Cloner& cloner) const = 0;
    /// Shows the walker the records and references inside the value.
    virtual void Walk(void* value, Walker& walker) const {}

private:
    const std::type_info& _type;
};

template <class T>
const Codec& CodecOf();

namespace Codecs {

/// Fresh elements, as many as asked, in the room that the list already has: a copy made in the memory of one that went
/// then fills its lists without taking memory from the heap.
template <class T>
void RefillVector(void* list, size_t size) {
    std::vector<T>& elements = *static_cast<std::vector<T>*>(list);
    elements.clear();
    elements.resize(size);
}

template <class T>
const Codec& Make(std::vector<T>*) {
    using List = std::vector<T>;
    return Codec::For(typeid(List),
                      Codec::Sequence{
                          .Element = &CodecOf<T>,
                          .Size = [](const void* list) { return static_cast<const List*>(list)->size(); },
                          .Refill = &RefillVector<T>,
                          .At = [](void* list, size_t i) -> void* { return static_cast<List*>(list)->data() + i; },
                      });
}

inline const Codec& Make(std::vector<bool>*) {
    return *Codec::ForBuiltIn(typeid(std::vector<bool>));
}

template <class T, size_t Count>
const Codec& Make(std::array<T, Count>*) {
    using List = std::array<T, Count>;
    return Codec::For(typeid(List),
                      Codec::Sequence{
                          .Element = &CodecOf<T>,
                          .Size = [](const void*) { return Count; },
                          .Refill = [](void* list, size_t) { *static_cast<List*>(list) = {}; },
                          .At = [](void* list, size_t i) -> void* { return static_cast<List*>(list)->data() + i; },
                      });
}

template <class T>
const Codec& Make(std::optional<T>*) {
    using Maybe = std::optional<T>;
    return Codec::For(
        typeid(Maybe),
        Codec::Sequence{
            .Element = &CodecOf<T>,
            .Size = [](const void* maybe) -> size_t { return static_cast<const Maybe*>(maybe)->has_value(); },
            .Refill = [](void* maybe, size_t size) { *static_cast<Maybe*>(maybe) = size ? Maybe(T{}) : Maybe(); },
            .At = [](void* maybe, size_t) -> void* { return &**static_cast<Maybe*>(maybe); },
            .IsOptional = true,
        });
}

template <class Key, class Value>
const Codec& Make(OrderedMap<Key, Value>*) {
    using Map = OrderedMap<Key, Value>;
    const auto at = [](void* map, size_t index) {
        auto& entry = static_cast<Map*>(map)->begin()[static_cast<ptrdiff_t>(index)];
        return std::pair<void*, void*>(&entry.first, &entry.second);
    };
    const auto add = [](void* map, const std::function<void(void*)>& fillKey) -> void* {
        Key key{};
        fillKey(&key);
        return &(*static_cast<Map*>(map))[key];
    };
    return Codec::For(typeid(Map), Codec::Map{
                                       .Key = &CodecOf<Key>,
                                       .Value = &CodecOf<Value>,
                                       .Size = [](const void* map) { return static_cast<const Map*>(map)->size(); },
                                       .Clear = [](void* map) { static_cast<Map*>(map)->clear(); },
                                       .At = at,
                                       .Add = add,
                                   });
}

template <class Pointer, class T>
const Codec& MakeReference(bool owns) {
    return Codec::For(typeid(Pointer),
                      Codec::Reference{
                          .Target = &TypeOf<T>,
                          .Get = [](const void* at) -> Object* { return static_cast<const Pointer*>(at)->Get(); },
                          .Set = [](void* at, Object* object) { *static_cast<Pointer*>(at) = Cast<T>(object); },
                          .Owns = owns,
                      });
}

template <class T>
const Codec& Make(Ref<T>*) {
    return MakeReference<Ref<T>, T>(true);
}

template <class T>
const Codec& Make(Handle<T>*) {
    return MakeReference<Handle<T>, T>(false);
}

template <class T>
const Codec& Make(T*) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
        return *Codec::ForBuiltIn(typeid(T));
    } else if constexpr (std::is_enum_v<T>) {
        return Codec::For(typeid(T),
                          Codec::Enumeration{
                              .Get = [](const void* at) { return static_cast<int64_t>(*static_cast<const T*>(at)); },
                              .Set = [](void* at, int64_t number) { *static_cast<T*>(at) = static_cast<T>(number); },
                          });
    } else if constexpr (requires { &T::ReadJson; }) {
        return Codec::For(
            typeid(T),
            Codec::Leaf{
                .Read = [](void* value, const Json& json) { static_cast<T*>(value)->ReadJson(json); },
                .Write = [](const void* value) { return static_cast<const T*>(value)->WriteJson(); },
                .Assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
            });
    } else {
        return Codec::For(typeid(T), TypeOf<T>());
    }
}

}

template <class T>
const Codec& CodecOf() {
    static const Codec& codec = Codecs::Make(static_cast<T*>(nullptr));
    return codec;
}

}
