/*
 * Sums the health of a group of enemies into one slider and one figure. Add with a config
 * announces an enemy at full health, and Add with a unit swaps one such entry for the unit's own
 * health, so the announcement has to come first.
 */
#include "battle/runtime/hud/MultipleUnitHealthUI.h"

#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/Unit.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace game {

DESCRIBE(MultipleUnitHealthUI, Component) {
    FIELD(HealthText);
    FIELD(HealthSlider);
}

void MultipleUnitHealthUI::Add(const Ref<EnemyConfig>& expected) {
    NotAppeardUnits.push_back(expected);
    Refresh();
}

void MultipleUnitHealthUI::Add(Unit& unit) {
    const Ref<EnemyConfig> config = Cast<EnemyConfig>(unit.Config);
    const auto entry = std::find(NotAppeardUnits.begin(), NotAppeardUnits.end(), config);
    if (entry == NotAppeardUnits.end()) {
        return;
    }
    // One entry for one unit, so equal configs are counted separately.
    NotAppeardUnits.erase(entry);
    unit.Health->OnHealthChanged.Add(this, &MultipleUnitHealthUI::Refresh);
    Units.push_back(unit.Health);
    Refresh();
}

void MultipleUnitHealthUI::Refresh() {
    float pending = 0.0f;
    for (const Ref<EnemyConfig>& config : NotAppeardUnits) {
        // An entry without a config adds nothing.
        pending += config ? config->GetHealth({}) : 0.0f;
    }

    float health = pending;
    float maxHealth = pending;
    for (const Ref<UnitHealth>& member : Units) {
        // Members at 40 of 100 and -10 of 50, with 100 pending, give 140 of 250.
        health += std::max(member->Health, 0.0f);
        maxHealth += member->MaxHealth();
    }

    HealthText->SetText(std::to_string(Math::CeilToInt(std::max(health, 0.0f))));
    HealthSlider->SetMaxValue(maxHealth);
    HealthSlider->SetValue(health);
}

}
