#pragma once

#include "core/containers/ContainerKeyCache.h"
#include "core/containers/LazySequence.h"

#include <any>
#include <unordered_map>

namespace game {

/// Lets loosely coupled code share state. An entry's key is the name of its type followed by an optional id, as in
/// "floatSpeed". Name the type: `Get<float>("Speed")` gives a copy, `Get<Timers>()` a Ref<Timers>. A missing entry
/// reads as zero or empty. Reading, and replacing a small value, allocate nothing.
class Container : public virtual Object {
public:
    /// Objects are held by Ref, plain values by copy.
    template <class T>
    using Stored = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, T>;

    struct Entry {
        Ref<Object> Shared;
        std::any Plain;
    };

    std::unordered_map<std::string, Entry> States;

    bool Has(const TypeInfo& type, std::string_view id = {}) const;

    template <class T>
    bool Has(std::string_view id = {}) const {
        return Has(TypeOf<T>(), id);
    }

    template <class T>
    bool Has(const ContainerKeyCache<T>& cache) const {
        return States.contains(cache.Key);
    }

    /// Stores the object under its dynamic type. Returns false, and changes nothing, when the key is taken.
    bool Add(const Ref<Object>& object, std::string_view id = {});

    /// The same, under the type T.
    template <class T>
    bool Add(Stored<T> value, std::string_view id = {}) {
        return States.try_emplace(KeyOf(TypeOf<T>(), id), Wrap<T>(std::move(value))).second;
    }

    template <class T>
    Stored<T> Add() {
        return GetOrAdd<T>();
    }

    template <class T>
    void AddOrSet(Stored<T> value, std::string_view id = {}) {
        States[KeyOf(TypeOf<T>(), id)] = Wrap<T>(std::move(value));
    }

    template <class T>
    void AddOrSet(Stored<T> value, const ContainerKeyCache<T>& cache) {
        States[cache.Key] = Wrap<T>(std::move(value));
    }

    /// When the entry is missing, stores a default T first.
    template <class T>
    Stored<T> GetOrAdd(std::string_view id = {}) {
        return GetOrAddAt<T>(KeyOf(TypeOf<T>(), id));
    }

    template <class T>
    Stored<T> GetOrAdd(const ContainerKeyCache<T>& cache) {
        return GetOrAddAt<T>(cache.Key);
    }

    template <class T>
    Stored<T> GetOrAdd(Stored<T> value, std::string_view id) {
        Add<T>(std::move(value), id);
        return Get<T>(id);
    }

    template <class T>
    Stored<T> Get(std::string_view id = {}) const {
        return GetAt<T>(KeyOf(TypeOf<T>(), id));
    }

    template <class T>
    Stored<T> Get(const ContainerKeyCache<T>& cache) const {
        return GetAt<T>(cache.Key);
    }

    bool Remove(const TypeInfo& type, std::string_view id = {});
    bool RemoveByKey(const std::string& key);

    template <class T>
    bool Remove(std::string_view id = {}) {
        return Remove(TypeOf<T>(), id);
    }

    template <class T>
    bool Remove(const ContainerKeyCache<T>& cache) {
        return RemoveByKey(cache.Key);
    }

    /// Some value that is a T, whatever its key.
    template <class T>
    Stored<T> GetDerived() const {
        for (const auto& [key, entry] : States) {
            if (auto value = Unwrap<T>(entry)) {
                return *value;
            }
        }
        return {};
    }

    /// Every value that is a T, with its key. The container must not change while this is read.
    template <class T>
    LazySequence<std::pair<std::string, Stored<T>>> GetAllDerived() const {
        for (const auto& [key, entry] : States) {
            if (auto value = Unwrap<T>(entry)) {
                co_yield {key, *value};
            }
        }
    }

private:
    /// Built in one shared buffer: valid until the next call.
    static const std::string& KeyOf(const TypeInfo& type, std::string_view id);

    template <class T>
    static Entry Wrap(Stored<T> value) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return {value, {}};
        } else {
            return {{}, std::move(value)};
        }
    }

    template <class T>
    static std::optional<Stored<T>> Unwrap(const Entry& entry) {
        if constexpr (std::is_base_of_v<Object, T>) {
            const Ref<T> object = Cast<T>(entry.Shared);
            return object ? std::optional(object) : std::nullopt;
        } else {
            const T* value = std::any_cast<T>(&entry.Plain);
            return value ? std::optional(*value) : std::nullopt;
        }
    }

    template <class T>
    Stored<T> GetAt(const std::string& key) const {
        const auto found = States.find(key);
        return found == States.end() ? Stored<T>{} : Unwrap<T>(found->second).value_or(Stored<T>{});
    }

    template <class T>
    Stored<T> GetOrAddAt(const std::string& key) {
        if (const auto found = States.find(key); found != States.end()) {
            return Unwrap<T>(found->second).value_or(Stored<T>{});
        }
        // The new object's constructor may use a container, and with it the buffer that holds the key.
        std::string ownKey = key;
        Stored<T> value{};
        if constexpr (std::is_base_of_v<Object, T>) {
            value = New<T>();
        }
        States[std::move(ownKey)] = Wrap<T>(value);
        return value;
    }
};

}
