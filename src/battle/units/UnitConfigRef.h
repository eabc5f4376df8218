#pragma once

#include "battle/runtime/spawning/EnemyClass.h"
#include "battle/units/UnitConfig.h"
#include "core/assets/ConfigAssetAssetRef.h"
#include "engine/reflect/TypeInfo.h"

#include <string>
#include <utility>

namespace game {

class EnemyConfig;
class UtilsUnitConfig;

/// Names a kind of unit, which is loaded on first use. Hold it by value; content writes it as the asset's name.
class UnitConfigRef : public ConfigAssetAssetRefOf<UnitConfig> {
public:
    UnitConfigRef() = default;
    explicit UnitConfigRef(std::string path) { Path = std::move(path); }

    explicit operator bool() const { return !Path.empty(); }
    bool operator==(const UnitConfigRef& other) const { return Path == other.Path; }

    /// None when it is empty or there is no such asset.
    engine::Ref<UnitConfig> Get() const;
    /// NotAnEnemy unless it names an EnemyConfig.
    game::EnemyClass EnemyClass() const;

    /// Another name may have been read over the old one.
    void AfterRead() { DoReset(); }
};

/// A reference that is meant to name an enemy.
class EnemyConfigRef final : public UnitConfigRef {
public:
    using UnitConfigRef::UnitConfigRef;

    /// None when it names another kind of unit.
    engine::Ref<EnemyConfig> Get() const;
};

/// A reference that is meant to name a utility unit.
class UtilsUnitConfigRef final : public UnitConfigRef {
public:
    using UnitConfigRef::UnitConfigRef;

    /// None when it names another kind of unit.
    engine::Ref<UtilsUnitConfig> Get() const;
};

}
