#pragma once

#include "engine/object/Log.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace game {

/// Something the player owns that is saved by the name of its configuration asset and finds the asset again after a
/// load. A saved name that its kind's list no longer holds takes a stand-in asset, with the error "Replace {name}
/// with {stand-in}", but keeps the name, so that the next save does not lose it: the item comes back whole once the
/// asset does. T is the configuration asset type; its Id() is its asset name.
template <class T>
class ProfileObjectWithConfig {
public:
    std::string Name;  ///< The asset name of the configuration; the saved key.

    /// The configuration found or set last; none until then.
    const Ref<T>& CachedConfig() const { return _config; }

    /// Binds the object to that configuration and takes its name; none clears the name.
    void SetConfig(Ref<T> config) {
        _config = std::move(config);
        Name = _config ? _config->Id() : std::string();
        _configName = Name;
    }

protected:
    /// The configuration of Name in the list, else the list's first asset as its stand-in.
    const Ref<T>& ResolveConfig(const std::vector<Ref<T>>& list) const {
        if (IsResolved()) {
            return _config;
        }
        const Ref<T> standIn = list.empty() ? nullptr : list.front();
        return ResolveConfig(FindByName(list), standIn);
    }

    /// Once per name: the named configuration when there is one, else the stand-in, which is logged as an error.
    const Ref<T>& ResolveConfig(const Ref<T>& named, const Ref<T>& standIn) const {
        if (IsResolved()) {
            return _config;
        }
        _configName = Name;
        _config = named;
        if (!_config) {
            _config = standIn;
            engine::Log::Error("Replace " + Name + " with " + (_config ? _config->Id() : std::string()));
        }
        return _config;
    }

    /// The asset is known for the current name, so nothing is looked up or logged again.
    bool IsResolved() const { return _config && _configName == Name; }

    /// The asset of exactly the current name in the list; none when the list lacks it.
    Ref<T> FindByName(const std::vector<Ref<T>>& list) const {
        for (const Ref<T>& config : list) {
            if (config && config->Id() == Name) {
                return config;
            }
        }
        return nullptr;
    }

private:
    mutable Ref<T> _config;
    mutable std::string _configName;  ///< The name that _config was found for.
};

}
