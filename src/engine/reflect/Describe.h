#pragma once

#include "engine/object/Statics.h"
#include "engine/reflect/Codec.h"

// A type that appears in data describes itself once, in its .cpp, directly inside `namespace engine` or
// `namespace game`. That one description serves loading, saving, cloning, look-up by name and the content check.
//
//     DESCRIBE(UnitActions::WithCooldown, IUnitAction) {  // the type as content names it, then its direct bases
//         FIELD(TimerId);
//         FIELD(Action).Optional();  // content must fill a Ref or a Handle that is not optional
//         FIELD(_color);             // a private member, named "Color" in data; the class says DESCRIBED;
//         METHOD(Close);             // for buttons and animation events
//         type.Shorthand("TimerId");
//     }
//
//     DESCRIBE_ENUM(Rarity, Common, Rare, Epic);
//
// A field is a bool, a number, a std::string, a Json, an enumeration, a math type, a described record, a Ref, a Handle,
// or a vector, array, optional or OrderedMap of those. The types that fields refer to must be complete at DESCRIBE.
// A value with a JSON form of its own has `void ReadJson(const Json&)` and `Json WriteJson() const` instead.
// A base without fields needs no description. A template instance is described under an alias.
//
// A described type may have any of these public hooks:
//     void BeforeWrite();         before it is saved or cloned
//     void AfterRead();           after it was read or cloned
//     void CheckContent() const;  once content has loaded whole; Throw what is wrong, and the place is added

namespace engine::Describing {

template <class T>
TypeInfo::Operations OperationsOf() {
    TypeInfo::Operations operations;
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
        operations.Create = []() -> Ref<Object> { return New<T>(); };
    }
    if constexpr (std::is_base_of_v<Object, T> && std::is_copy_constructible_v<T>) {
        operations.CopyMembers = [](const void* from) -> Ref<Object> { return New<T>(*static_cast<const T*>(from)); };
    }
    if constexpr (requires(T& record) { record.BeforeWrite(); }) {
        operations.BeforeWrite = [](void* record) { static_cast<T*>(record)->BeforeWrite(); };
    }
    if constexpr (requires(T& record) { record.AfterRead(); }) {
        operations.AfterRead = [](void* record) { static_cast<T*>(record)->AfterRead(); };
    }
    if constexpr (requires(T& record) { record.CheckContent(); }) {
        operations.CheckContent = [](void* record) { static_cast<T*>(record)->CheckContent(); };
    }
    return operations;
}

template <class T, class Base>
void* Upcast(void* record) {
    return static_cast<Base*>(static_cast<T*>(record));
}

template <class T, class... Bases>
bool RegisterType(const char* name, void (*describe)(TypeInfo&)) {
    return TypeOf<T>().Register(name, {{&TypeOf<Bases>(), &Upcast<T, Bases>}...}, OperationsOf<T>(), describe);
}

template <class T>
bool RegisterEnum(std::string_view names, std::initializer_list<T> members) {
    std::vector<int64_t> values;
    for (const T member : members) {
        values.push_back(static_cast<int64_t>(member));
    }
    return EnumInfo::Of(typeid(T)).Register(names, std::move(values));
}

/// Reads a method's argument; a null value leaves it at its default.
void ReadArgument(void* value, const Codec& codec, const Json& json);

template <class T, class Method>
void Call(T& record, Method method, const Json&)
    requires std::is_invocable_v<Method, T&>
{
    (record.*method)();
}

template <class T, class Result, class Owner, class Parameter>
void Call(T& record, Result (Owner::*method)(Parameter), const Json& json) {
    std::remove_cvref_t<Parameter> argument{};
    ReadArgument(&argument, CodecOf<decltype(argument)>(), json);
    (record.*method)(argument);
}

}

#define DESCRIBE(Type, ...)                                                                                            \
    template <>                                                                                                        \
    struct Description<Type> {                                                                                         \
        using Self = Type;                                                                                             \
        static void Fill(::engine::TypeInfo& type);                                                                    \
    };                                                                                                                 \
    [[maybe_unused]] static const bool ENGINE_JOIN(described, __COUNTER__) =                                           \
        ::engine::Describing::RegisterType<Type __VA_OPT__(, ) __VA_ARGS__>(#Type, &Description<Type>::Fill);          \
    void Description<Type>::Fill([[maybe_unused]] ::engine::TypeInfo& type)

/// A field whose name in data is not that of its member.
#define FIELD_AS(name, member)                                                                                         \
    type.AddField(name, ::engine::CodecOf<decltype(std::declval<Self&>().member)>(),                                   \
                  [](void* record) -> void* { return &static_cast<Self*>(record)->member; })

#define FIELD(member) FIELD_AS(#member, member)

#define METHOD(method)                                                                                                 \
    type.AddMethod(#method, [](void* record, const ::engine::Json& argument) {                                         \
        ::engine::Describing::Call(*static_cast<Self*>(record), &Self::method, argument);                              \
    })

#define DESCRIBE_ENUM(Type, ...)                                                                                       \
    [[maybe_unused]] static const bool ENGINE_JOIN(described, __COUNTER__) = [] {                                      \
        using Enum = Type;                                                                                             \
        {                                                                                                              \
            using enum Enum;                                                                                           \
            return ::engine::Describing::RegisterEnum<Enum>(#__VA_ARGS__, {__VA_ARGS__});                              \
        }                                                                                                              \
    }()
