/*
 * Keeps the process-wide registry of types and answers questions about their fields, methods and
 * bases. Types enter through Of, which makes a bare entry, and Register, which adds name, bases
 * and operations but only stores the describing function. The first query that needs fields,
 * methods or a short form runs that function through Fill. Lookups then climb the bases, adjusting
 * the record address at each step.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/reflect/Json.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    // Holds the entries themselves. An unordered_map does not move its elements when it grows, so
    // the pointers in ByName and the references given out by Of stay valid.
    std::unordered_map<const std::type_info*, TypeInfo> ByType;
    std::map<std::string, const TypeInfo*, std::less<>> ByName;
};

Registry& TheRegistry() {
    // Made on first use and never destroyed, so it works during static initialisation and until
    // the process ends.
    static Registry& registry = *new Registry;
    return registry;
}

std::string WithoutTopNamespace(std::string_view name) {
    // The order lets prefixes come off one after another: "::engine::Color" becomes
    // "engine::Color", then "Color". Inner namespaces stay, as in "ui::Panel".
    for (const std::string_view prefix : {"::", "engine::", "game::"}) {
        if (name.starts_with(prefix)) {
            name.remove_prefix(prefix.size());
        }
    }
    return std::string(name);
}

std::string ReadableName(const std::type_info& type) {
    if (type == typeid(std::string)) {
        return "string";
    }
    // The demangled text is allocated with malloc and must be freed after it is copied. On failure
    // it is null, which free accepts, and the raw name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = WithoutTopNamespace(demangled ? demangled : type.name());
    std::free(demangled);
    return name;
}

}

FieldInfo& FieldInfo::Optional() {
    IsOptional = true;
    return *this;
}

FieldInfo& FieldInfo::Unsaved() {
    IsSaved = false;
    return *this;
}

TypeInfo& TypeInfo::Of(const std::type_info& type, void* (*cast)(Object*)) {
    const auto [entry, isNew] = TheRegistry().ByType.try_emplace(&type);
    TypeInfo& info = entry->second;
    if (isNew) {
        info._name = ReadableName(type);
    }
    // An entry may first be made without a cast, by a lookup through an object. A later call
    // supplies it, and a null never erases one already set; until then Accepts is false.
    if (cast) {
        info._cast = cast;
    }
    return info;
}

const TypeInfo& TypeInfo::Of(const Object& object) {
    return Of(typeid(object));
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto& byName = TheRegistry().ByName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : TheRegistry().ByName) {
        types.push_back(type);
    }
    return types;
}

std::string_view TypeInfo::ShortName() const {
    // Without a colon rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return std::string_view(_name).substr(_name.rfind(':') + 1);
}

bool TypeInfo::DerivesFrom(const TypeInfo& base) const {
    // Needs no Fill, because the bases are set by Register.
    return this == &base || std::ranges::any_of(_bases, [&](const Base& own) { return own.Type->DerivesFrom(base); });
}

void TypeInfo::ForEachField(void* record, const std::function<void(const FieldInfo&, void*)>& visit) const {
    Fill();
    for (const Base& base : _bases) {
        // A base part may lie at another offset within the object, so its fields need the upcast
        // address.
        base.Type->ForEachField(base.Upcast(record), visit);
    }
    for (const FieldInfo& field : _fields) {
        visit(field, field.Address(record));
    }
}

std::pair<const FieldInfo*, void*> TypeInfo::FindField(void* record, std::string_view name) const {
    Fill();
    // Own fields come first and so hide inherited ones of the same name; among the bases, the
    // first match wins.
    const auto own = std::ranges::find(_fields, name, &FieldInfo::Name);
    if (own != _fields.end()) {
        return {&*own, own->Address(record)};
    }
    for (const Base& base : _bases) {
        if (const auto inherited = base.Type->FindField(base.Upcast(record), name); inherited.first) {
            return inherited;
        }
    }
    return {};
}

std::pair<const MethodInfo*, void*> TypeInfo::FindMethod(void* record, std::string_view name) const {
    Fill();
    const auto own = std::ranges::find(_methods, name, &MethodInfo::Name);
    if (own != _methods.end()) {
        return {&*own, record};
    }
    for (const Base& base : _bases) {
        if (const auto inherited = base.Type->FindMethod(base.Upcast(record), name); inherited.first) {
            return inherited;
        }
    }
    return {};
}

Json TypeInfo::Expand(const Json& value) const {
    // The short form is set by the describing function, so that has to run first. An expanding
    // function takes precedence over a shorthand field.
    Fill();
    if (_expand) {
        return _expand(value);
    }
    return _shorthandField.empty() ? Json() : Json::MakeObject({{_shorthandField, value}});
}

void TypeInfo::Shorthand(Json (*expand)(const Json&)) {
    _expand = expand;
}

void TypeInfo::Shorthand(std::string field) {
    _shorthandField = std::move(field);
}

FieldInfo& TypeInfo::AddField(std::string_view member, const Codec& type, void* (*address)(void*)) {
    std::string name(member);
    // "_color" is listed as "Color"; a lone "_" stays as it is.
    if (name.size() > 1 && name[0] == '_') {
        name.erase(0, 1);
        name[0] = static_cast<char>(std::toupper(name[0]));
    }
    // The reference leads into a vector and may dangle after the next AddField, so Optional and
    // Unsaved have to be applied at once.
    return _fields.emplace_back(std::move(name), &type, address);
}

void TypeInfo::AddMethod(std::string name, void (*call)(void*, const Json&)) {
    _methods.push_back({std::move(name), call});
}

bool TypeInfo::Register(const char* name, std::vector<Base> bases, Operations operations, void (*describe)(TypeInfo&)) {
    _name = WithoutTopNamespace(name);
    _described = true;
    _bases = std::move(bases);
    _operations = operations;
    _describe = describe;
    // Content finds types by this name, so a second type under the same one ends the process.
    if (!TheRegistry().ByName.emplace(_name, this).second) {
        std::fprintf(stderr, "Two types are described under the name %s\n", _name.c_str());
        std::abort();
    }
    return true;
}

void TypeInfo::Fill() const {
    if (_describe) {
        // The function is cleared before it runs, so it runs once, and a query it makes on its own
        // type does not start it again.
        std::exchange(_describe, nullptr)(const_cast<TypeInfo&>(*this));
    }
}

}
