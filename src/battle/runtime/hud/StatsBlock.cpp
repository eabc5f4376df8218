/*
 * Builds a block of statistics when it is created: a header text, a total row, then a row with a
 * bar for each figure. The figures come from the weapon damage, the utility damage or the
 * configured fields, all read from the statistics of the active battle's hero. In each row the bar
 * is relative to the largest figure, while the percentage is relative to the total.
 */
#include "battle/runtime/hud/StatsBlock.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleStatistics.h"
#include "battle/runtime/hud/SingleStat.h"
#include "battle/units/UtilsUnitConfig.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

namespace {

BattleStatistics& Record() {
    return *Battle::Active->Hero->BattleStats->Statistics;
}

// Casts before dividing, since 30 / 120 in integers would be 0 instead of 0.25. A whole of zero or
// less gives 0, which covers a battle without damage.
template <class Number>
float Share(Number part, Number whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

std::string DisplayName(const std::string& key, const Asset& asset) {
    return key.empty() ? std::string(asset.AssetName()) : Localized(key);
}

}

DESCRIBE_ENUM(StatsBlock::StatBlockDataType, Float, Integer);

DESCRIBE(StatsBlock::StatConfig) {
    FIELD(Name);
    FIELD(Icon).Optional();
    type.Shorthand("Name");
}

DESCRIBE(StatsBlock, Component) {
    FIELD(IsWeaponStats);
    FIELD(IsUtilsStats);
    FIELD(Header);
    FIELD(StatTemplate);
    FIELD(StatWithProgressTemplate);
    FIELD(TotalIcon).Optional();
    FIELD(TotalName);
    FIELD(Name);
    FIELD(DataType);
    FIELD(Stats);
}

void StatsBlock::InitHeader() {
    Header->SetText(Localized(Name));
}

void StatsBlock::ClearBlock() {
    for (Transform* child : GetTransform().Children()) {
        // The header is itself a direct child, so sparing it relies on IsChildOf counting a
        // transform as its own child.
        if (!Header->GetTransform().IsChildOf(*child)) {
            Destroy(child->GetSceneObject());
        }
    }
}

void StatsBlock::WhenCreated() {
    // The weapon flag wins if both flags are set.
    if (IsWeaponStats) {
        InitializeWeaponStats();
    } else if (IsUtilsStats) {
        InitializeUtilsStats();
    } else {
        InitializeFromList();
    }
}

// Works in two passes, because the shares need the total and the maximum before the first bar is
// made. Figures of 30 and 90 give a total of 120 and a maximum of 90, so the bars fill to 0.33 and
// 1 and the shares are 25% and 75%.
template <class Number>
void StatsBlock::AddFieldRows() {
    std::vector<std::pair<StatConfig, Number>> figures;
    Number total = 0;
    Number max = std::numeric_limits<Number>::lowest();
    for (const StatConfig& stat : Stats) {
        // As gives null for a field of another type, which leaves it out of the total as well as
        // the rows.
        if (const Number* value = FindField(Record(), stat.Name).As<Number>()) {
            figures.emplace_back(stat, *value);
            total += *value;
            max = std::max(max, *value);
        }
    }
    Instantiate(StatTemplate, GetTransform())->SetTo(Localized(TotalName), total, TotalIcon);
    for (const auto& [stat, value] : figures) {
        // Only the shares are passed on; the row looks up the value and its caption again by field
        // name.
        Instantiate(StatWithProgressTemplate, GetTransform())
            ->SetToStatProperty(stat.Name, Share(value, max), Share(value, total), stat.Icon);
    }
}

void StatsBlock::InitializeFromList() {
    // Must come before the rows are added, as they become children of the same transform and would
    // be destroyed too.
    ClearBlock();
    InitHeader();
    if (DataType == StatBlockDataType::Float) {
        AddFieldRows<float>();
    } else if (DataType == StatBlockDataType::Integer) {
        AddFieldRows<int>();
    }
}

void StatsBlock::InitializeWeaponStats() {
    std::vector<Source> sources;
    for (const auto& [weapon, damage] : Record().WeaponDamageByConfig) {
        sources.push_back({DisplayName(weapon->Caption, *weapon), damage, weapon->Icon});
    }
    AddSourceRows(sources, Record().TotalWeaponDamage());
}

void StatsBlock::InitializeUtilsStats() {
    std::vector<Source> sources;
    for (const auto& [unit, damage] : Record().UtilsDamage) {
        sources.push_back({DisplayName(unit->Name, *unit), damage, unit->Icon});
    }
    AddSourceRows(sources, Record().TotalUtilsDamage());
}

void StatsBlock::AddSourceRows(const std::vector<Source>& sources, float total) {
    InitHeader();
    Instantiate(StatTemplate, GetTransform())->SetTo(Localized(TotalName), total, TotalIcon);
    // Taking the maximum of an empty range is undefined, so no sources means 0; the loop then adds
    // no rows and only the total is shown.
    const float max = sources.empty() ? 0.0f : std::ranges::max(sources, {}, &Source::Damage).Damage;
    for (const auto& [name, damage, icon] : sources) {
        Instantiate(StatWithProgressTemplate, GetTransform())
            ->SetTo(name, damage, Share(damage, max), Share(damage, total), icon);
    }
}

}
