#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// The key of a Container entry, built once, for entries that are read in every step.
template <class T>
class ContainerKeyCache {
public:
    mutable std::string Key;  ///< Empty until it is built.

    ContainerKeyCache() = default;
    explicit ContainerKeyCache(std::string_view id) { Get(id); }

    /// Builds the key at the first call; later names are ignored.
    const std::string& Get(std::string_view name) const { return Get({}, name); }

    const std::string& Get(std::string_view prefix, std::string_view name) const {
        if (Key.empty()) {
            Key.append(TypeOf<T>().Name()).append(prefix).append(name);
        }
        return Key;
    }

    /// Get, in a form that can be handed to a container: `battle.Get(_key.Named(Name))`.
    const ContainerKeyCache& Named(std::string_view name) const {
        Get(name);
        return *this;
    }
};

}
