#pragma once

#include "engine/reflect/Asset.h"
#include "modes/tower_defence/towers/TurrholdUpgradeType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class Transform;
}

namespace game {

class TurrholdTowerLevel;
class UnitConfig;

/// A kind of tower that build points raise: its fighting unit, its looks and the stats of its levels.
/// Level arguments are local indices of this type; the stat of a level is that of the last level of its kind at or
/// below it, and levels beyond the list add DamageStep each.
class TurrholdTowerTypeConfig final : public Asset {
public:
    Ref<game::UnitConfig> UnitConfig;           ///< The fighting tower. Optional: without it the tower only stands.
    Handle<engine::Transform> DefaultTemplate;  ///< The look while no level up to the current one has one.
    Ref<engine::Sprite> PlaceIcon;
    Ref<engine::Sprite> Icon;
    std::string NameKey;  ///< A text key.
    float BaseDamage = 0.0f;
    float BaseRange = 0.0f;
    float BaseFirerate = 0.0f;  ///< Shots a second.
    float BaseFreezDuration = 0.0f;
    float BaseBurnDamage = 0.0f;
    float BaseBurnDuration = 0.0f;
    std::vector<Ref<TurrholdTowerLevel>> Levels;  ///< Index 0 builds the tower.
    float DamageStep = 0.0f;                      ///< Damage added per level beyond the list.

    std::int32_t DefinedLevelCount() const;
    /// An editor summary of the base stats.
    std::string WeaponBaseInfo() const;

    /// The last level of that kind at or below the level; null when there is none.
    TurrholdTowerLevel* FindByType(std::int32_t level, TurrholdUpgradeType kind) const;
    float GetDamage(std::int32_t level) const;
    float GetRange(std::int32_t level) const;
    /// Seconds between shots, as the tower weapon's fire rate wants it; 0 when neither level nor base sets one.
    float GetFirerate(std::int32_t level) const;
    float GetFreezDuration(std::int32_t level) const;
    float GetBurnDuration(std::int32_t level) const;
    std::int32_t GetCost(std::int32_t level) const;
    Handle<engine::Transform> GetTemplate(std::int32_t level) const;
    TurrholdUpgradeInfo GetUpgradeInfo(std::int32_t level) const;

private:
    float BaseValue(TurrholdUpgradeType kind) const;
    float RawValue(std::int32_t level, TurrholdUpgradeType kind) const;
};

}
