#pragma once

#include "engine/object/Handle.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Codec;
class Json;

/// One described field of a type.
struct FieldInfo {
    std::string Name;
    const Codec* Type = nullptr;
    void* (*Address)(void* record) = nullptr;
    bool IsOptional = false;
    bool IsSaved = true;

    /// Content may leave this Ref or Handle empty.
    FieldInfo& Optional();
    /// Read from content and cloned, but kept out of saves.
    FieldInfo& Unsaved();
};

/// One method that content can call by name, with no argument or one.
struct MethodInfo {
    std::string Name;
    void (*Call)(void* record, const Json& argument) = nullptr;
};

/// What is known of a type at run time. It lives as long as the process. See Describe.h for how a type fills it in.
class TypeInfo {
public:
    struct Base {
        const TypeInfo* Type = nullptr;
        void* (*Upcast)(void* record) = nullptr;
    };

    /// What the compiler can tell of a type; an operation that the type does not support is null.
    struct Operations {
        Ref<Object> (*Create)() = nullptr;
        Ref<Object> (*CopyMembers)(const void* record) = nullptr;
        void (*BeforeWrite)(void* record) = nullptr;
        void (*AfterRead)(void* record) = nullptr;
        void (*CheckContent)(void* record) = nullptr;
    };

    /// The entry of a C++ type, described or not.
    static TypeInfo& Of(const std::type_info& type, void* (*cast)(Object*) = nullptr);
    /// The entry of an object's dynamic type.
    static const TypeInfo& Of(const Object& object);
    /// The described type of that qualified name (without `engine::` or `game::`), or null.
    static const TypeInfo* Find(std::string_view name);
    /// Every described type, by name.
    static std::vector<const TypeInfo*> All();

    const std::string& Name() const { return _name; }
    std::string_view ShortName() const;
    bool IsDescribed() const { return _described; }
    /// True for the type itself and for its described bases, however far up.
    bool DerivesFrom(const TypeInfo& base) const;
    bool Accepts(Object& object) const { return _cast && _cast(&object); }
    const Operations& Can() const { return _operations; }

    /// Visits the fields of a record of this type: those of the bases first, then its own, in declared order.
    void ForEachField(void* record, const std::function<void(const FieldInfo&, void* value)>& visit) const;
    /// The field of that name, own or inherited, and its address in the record; nulls when there is none.
    std::pair<const FieldInfo*, void*> FindField(void* record, std::string_view name) const;
    /// The method of that name, own or inherited, and the address to call it on; nulls when there is none.
    std::pair<const MethodInfo*, void*> FindMethod(void* record, std::string_view name) const;
    /// The long form of a value written in short, or a null value when this type has no such short form.
    Json Expand(const Json& value) const;

    /// Lets content write a value of this type as something other than an object. The function gives the long form,
    /// or a null value for what it does not know. On an interface, the long form names its "$type".
    void Shorthand(Json (*expand)(const Json& value));
    /// The commonest short form: the value stands for this one field.
    void Shorthand(std::string field);

    FieldInfo& AddField(std::string_view member, const Codec& type, void* (*address)(void*));
    void AddMethod(std::string name, void (*call)(void*, const Json&));
    bool Register(const char* name, std::vector<Base> bases, Operations operations, void (*describe)(TypeInfo&));

private:
    void Fill() const;

    std::string _name;
    bool _described = false;
    void* (*_cast)(Object*) = nullptr;
    std::vector<Base> _bases;
    Operations _operations;
    mutable void (*_describe)(TypeInfo&) = nullptr;  ///< Run on first use, when every type has registered.
    std::vector<FieldInfo> _fields;
    std::vector<MethodInfo> _methods;
    Json (*_expand)(const Json&) = nullptr;
    std::string _shorthandField;
};

template <class T>
TypeInfo& TypeOf() {
    if constexpr (std::is_base_of_v<Object, T>) {
        static TypeInfo& type = TypeInfo::Of(typeid(T), [](Object* object) -> void* { return Cast<T>(object); });
        return type;
    } else {
        static TypeInfo& type = TypeInfo::Of(typeid(T));
        return type;
    }
}

/// The address of an object as the record that its dynamic type describes.
inline void* RecordOf(const Object& object) {
    return const_cast<void*>(dynamic_cast<const void*>(&object));
}

/// Specialised by DESCRIBE.
template <class T>
struct Description;

}

namespace game {

using namespace engine;

template <class T>
struct Description;

}

/// Inside a class: lets its DESCRIBE block name private members.
#define DESCRIBED                                                                                                      \
    template <class>                                                                                                   \
    friend struct ::engine::Description;                                                                               \
    template <class>                                                                                                   \
    friend struct ::game::Description
