#pragma once

#include "engine/object/Handle.h"
#include "engine/reflect/Asset.h"

#include <string>
#include <unordered_map>

namespace game {

/// Finds the configuration assets that overrides can name: every one reachable from the root game configuration,
/// keyed "<type's short name>:<asset name>". A key that two different assets share is left out.
class ConfigRegistry {
public:
    static constexpr int MaxDepth = 32;

    using Registry = std::unordered_map<std::string, engine::Asset*>;

    static Registry Build(engine::Object* root);
    static std::string Key(const engine::Asset& asset);
    /// The game's own assets: not textures, sounds, meshes or other things of the engine.
    static bool IsConfigurationAsset(const engine::Object& object);
};

}
