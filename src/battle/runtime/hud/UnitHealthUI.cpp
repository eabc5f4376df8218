/*
 * Shows one unit's health on a slider and, where they are given, in a label and a name. Init
 * should set the unit before WhenStarted, which subscribes to OnHealthChanged and draws the first
 * state. From then on Refresh runs on each change and not every frame.
 */
#include "battle/runtime/hud/UnitHealthUI.h"

#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/unit/Unit.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(UnitHealthUI, Component) {
    FIELD(HealthText).Optional();
    FIELD(HealthSlider);
    FIELD(Holder).Optional();
    FIELD(HideWhenFull);
    FIELD(Name).Optional();
}

void UnitHealthUI::Init(game::Unit& unit) {
    Unit = unit;
}

void UnitHealthUI::WhenStarted() {
    if (!Unit) {
        // A fallback for a bar placed straight on a body: it logs an error, then takes the unit of
        // the nearest UnitRigidbody above.
        AdoptUnitOfBody();
    }
    if (!Unit) {
        Log::Error("Unit not found");
        return;
    }

    const Handle<EnemyConfig> enemy = Cast<EnemyConfig>(Unit->Config);
    if (Name && enemy) {
        Name->SetText(Localized(enemy->Name));
    }
    Unit->Health->OnHealthChanged.Add(this, &UnitHealthUI::Refresh);
    Refresh();
}

void UnitHealthUI::WhenDestroyed() {
    // The unit can be missing here, either because none was found at the start or because it was
    // destroyed before its bar.
    if (Unit && Unit->Health) {
        Unit->Health->OnHealthChanged.Remove(this, &UnitHealthUI::Refresh);
    }
}

void UnitHealthUI::AdoptUnitOfBody() {
    Log::Error("Unit Health not initialized! Do not use UnitHealthUI on Rigidbody directly. "
               "You must add CreateHealthUI action in Unit init actions!");
    if (const Handle<UnitRigidbody> body = GetComponentInParent<UnitRigidbody>()) {
        Unit = body->Unit;
    }
}

void UnitHealthUI::Refresh() {
    const UnitHealth& health = *Unit->Health;
    if (Holder && HideWhenFull) {
        Holder->SetActive(health.Health < health.MaxHealth());
    }
    if (HealthText) {
        // Rounded up, so a unit with 0.4 health left reads 1 and not 0. Health below zero, such as
        // -3, reads 0.
        HealthText->SetText(std::to_string(Math::CeilToInt(std::max(0.0f, health.Health))));
    }
    // The maximum goes first, so that the value is set within the new range.
    HealthSlider->SetMaxValue(health.MaxHealth());
    HealthSlider->SetValue(health.Health);
}

}
