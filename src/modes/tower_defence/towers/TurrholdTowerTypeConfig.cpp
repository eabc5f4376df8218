/*
 * Works out what a tower of one type costs, looks like and can do at a local level. A level entry
 * improves a single stat, so a stat is found by walking down from the level to the nearest entry
 * of its kind, with the base fields as fallback. Damage alone keeps growing past the end of the
 * list. GetUpgradeInfo describes the step from the level below to the given one.
 */
#include "modes/tower_defence/towers/TurrholdTowerTypeConfig.h"

#include "battle/units/UnitConfig.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "modes/tower_defence/towers/TurrholdTowerLevel.h"

#include <algorithm>

namespace game {

DESCRIBE(TurrholdTowerTypeConfig, Asset) {
    FIELD(UnitConfig).Optional();
    FIELD(DefaultTemplate).Optional();
    FIELD(PlaceIcon).Optional();
    FIELD(Icon).Optional();
    FIELD(NameKey);
    FIELD(BaseDamage);
    FIELD(BaseRange);
    FIELD(BaseFirerate);
    FIELD(BaseFreezDuration);
    FIELD(BaseBurnDamage);
    FIELD(BaseBurnDuration);
    FIELD(Levels);
    FIELD(DamageStep);
}

std::int32_t TurrholdTowerTypeConfig::DefinedLevelCount() const {
    return static_cast<std::int32_t>(Levels.size());
}

std::string TurrholdTowerTypeConfig::WeaponBaseInfo() const {
    if (!UnitConfig) {
        return "UnitConfig не назначен";
    }
    const std::string firerate = BaseFirerate > 0.0f ? Format("{0:0.##}", BaseFirerate) : std::string("?");
    return Format("Base: Range {0:0.#}, Firerate {1}/с, Damage {2:0.#}", BaseRange, firerate, BaseDamage);
}

TurrholdTowerLevel* TurrholdTowerTypeConfig::FindByType(std::int32_t level, TurrholdUpgradeType kind) const {
    if (Levels.empty()) {
        return nullptr;
    }
    // Levels outside the list are clamped: with three entries, level 7 starts the walk at index 2
    // and level -1 at index 0.
    for (std::int32_t index = std::min(std::max(level, 0), DefinedLevelCount() - 1); index >= 0; index--) {
        TurrholdTowerLevel& candidate = *Levels[index];
        if (candidate.UpgradeType == kind) {
            return &candidate;
        }
    }
    return nullptr;
}

float TurrholdTowerTypeConfig::BaseValue(TurrholdUpgradeType kind) const {
    switch (kind) {
    case TurrholdUpgradeType::Damage:
        return BaseDamage;
    case TurrholdUpgradeType::Range:
        return BaseRange;
    case TurrholdUpgradeType::Firerate:
        return BaseFirerate;
    case TurrholdUpgradeType::FreezDuration:
        return BaseFreezDuration;
    case TurrholdUpgradeType::BurnDuration:
        return BaseBurnDuration;
    }
    return 0.0f;
}

float TurrholdTowerTypeConfig::RawValue(std::int32_t level, TurrholdUpgradeType kind) const {
    const TurrholdTowerLevel* found = FindByType(level, kind);
    return found ? found->Value() : BaseValue(kind);
}

float TurrholdTowerTypeConfig::GetDamage(std::int32_t level) const {
    float damage = RawValue(level, TurrholdUpgradeType::Damage);
    // With three entries and a DamageStep of 5, level 2 is the last listed one and adds nothing,
    // level 3 adds 5 and level 4 adds 10.
    if (level >= DefinedLevelCount()) {
        damage += DamageStep * static_cast<float>(level - DefinedLevelCount() + 1);
    }
    return damage;
}

float TurrholdTowerTypeConfig::GetRange(std::int32_t level) const {
    return RawValue(level, TurrholdUpgradeType::Range);
}

float TurrholdTowerTypeConfig::GetFirerate(std::int32_t level) const {
    const TurrholdTowerLevel* found = FindByType(level, TurrholdUpgradeType::Firerate);
    // A rate of zero or less falls back to the base rate, which also keeps the division valid. Two
    // shots a second become 0.5 seconds between shots.
    if (found && found->Firerate > 0.0f) {
        return 1.0f / found->Firerate;
    }
    if (BaseFirerate > 0.0f) {
        return 1.0f / BaseFirerate;
    }
    return 0.0f;
}

float TurrholdTowerTypeConfig::GetFreezDuration(std::int32_t level) const {
    return RawValue(level, TurrholdUpgradeType::FreezDuration);
}

float TurrholdTowerTypeConfig::GetBurnDuration(std::int32_t level) const {
    return RawValue(level, TurrholdUpgradeType::BurnDuration);
}

std::int32_t TurrholdTowerTypeConfig::GetCost(std::int32_t level) const {
    if (Levels.empty()) {
        return 0;
    }
    // std::clamp needs an upper bound not below the lower one, so the empty list has to be handled
    // first. Levels past the list cost as much as the last entry.
    return Levels[std::clamp(level, 0, DefinedLevelCount() - 1)]->Cost;
}

Handle<engine::Transform> TurrholdTowerTypeConfig::GetTemplate(std::int32_t level) const {
    if (Levels.empty() || level < 0) {
        return DefaultTemplate;
    }
    // A level without a look of its own keeps that of the nearest lower level that has one.
    for (std::int32_t index = std::min(level, DefinedLevelCount() - 1); index >= 0; index--) {
        if (Levels[index]->Template) {
            return Levels[index]->Template;
        }
    }
    return DefaultTemplate;
}

TurrholdUpgradeInfo TurrholdTowerTypeConfig::GetUpgradeInfo(std::int32_t level) const {
    if (Levels.empty()) {
        return {TurrholdUpgradeType::Damage, 0.0f, 0.0f};
    }
    if (level >= DefinedLevelCount()) {
        return {TurrholdUpgradeType::Damage, DamageStep, GetDamage(level - 1)};
    }
    const TurrholdTowerLevel& item = *Levels[std::max(level, 0)];
    if (!item.HasKnownType()) {
        return {item.UpgradeType, 0.0f, 0.0f};
    }
    // The comparison is with the last entry of the same kind, not with the level just below: with
    // damage 10 at level 0, range at level 1 and damage 15 at level 2, level 2 reports a change of
    // 5 over 10. Level 0 must skip the search, because FindByType would clamp -1 to 0 and find
    // this very entry.
    const TurrholdTowerLevel* previous = level > 0 ? FindByType(level - 1, item.UpgradeType) : nullptr;
    const float current = previous ? previous->Value() : BaseValue(item.UpgradeType);
    return {item.UpgradeType, item.Value() - current, current};
}

}
