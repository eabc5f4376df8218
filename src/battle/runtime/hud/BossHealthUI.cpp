/*
 * Sums the health of several units into one slider. SetTo lists the configs that are expected,
 * TryAddUnit trades one of them for the health of a real unit, and Refresh adds up both lists
 * again on each change. SetTo has to come before AwaitOtherUnits, which does not subscribe while
 * nothing is expected.
 */
#include "battle/runtime/hud/BossHealthUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(BossHealthUI, Component) {
    FIELD(Icon).Optional();
    FIELD(Slider);
    FIELD(NameText).Optional();
}

void BossHealthUI::SetTo(const Ref<UnitConfig>& main, const Ref<Sprite>& icon,
                         const std::vector<EnemyConfigRef>& extraEnemies) {
    if (Icon && icon) {
        Icon->SetSprite(icon);
        Icon->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    }
    if (NameText) {
        NameText->SetText(Localized(main->Name));
    }
    // A config may stand in the list more than once; each entry waits for one unit of its kind.
    NotAppearedUnits.push_back(main);
    for (const EnemyConfigRef& reference : extraEnemies) {
        if (const Ref<EnemyConfig> enemy = reference.Get()) {
            NotAppearedUnits.push_back(enemy);
        }
    }
    Refresh();
}

void BossHealthUI::TryAddUnit(Unit& unit) {
    const auto entry = std::find(NotAppearedUnits.begin(), NotAppearedUnits.end(), unit.Config);
    if (entry == NotAppearedUnits.end()) {
        return;
    }
    // Only one entry goes, so with two equal configs the second unit still finds its own.
    NotAppearedUnits.erase(entry);
    unit.Health->OnHealthChanged.Add(this, &BossHealthUI::Refresh);
    Units.push_back(unit.Health);
    Refresh();
}

void BossHealthUI::AwaitOtherUnits() {
    if (!IsAllUnitsAdded()) {
        Battle::Active->OnUnitCreated.Add(this, &BossHealthUI::HandleUnitCreated);
    }
}

void BossHealthUI::HandleUnitCreated(Unit& unit) {
    // A boss that asks for its bar while it is being created is announced after it has joined.
    if (!CollectionExtensions::Contains(Units, unit.Health)) {
        TryAddUnit(unit);
    }
    if (IsAllUnitsAdded()) {
        Battle::Active->OnUnitCreated.Remove(this, &BossHealthUI::HandleUnitCreated);
    }
}

void BossHealthUI::Refresh() {
    float pending = 0.0f;
    for (const Ref<UnitConfig>& config : NotAppearedUnits) {
        // A unit still to appear counts as full in both value and maximum, so its arrival at full
        // health need not move the bar.
        pending += config->GetHealth({});
    }
    float current = 0.0f;
    float maximum = 0.0f;
    for (const Ref<UnitHealth>& member : Units) {
        // Health below zero counts as 0 and takes nothing from the others: members at 50 of 100
        // and -20 of 100, with 100 pending, give 150 of 300.
        current += std::max(0.0f, member->Health);
        maximum += member->MaxHealth();
    }
    Slider->SetMaxValue(pending + maximum);
    Slider->SetValue(pending + current);
}

}
