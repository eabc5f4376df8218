/*
 * Ties a health bar to one hero. Init subscribes Refresh to the hero's health and draws the bar at
 * once, and WhenDestroyed ends the subscription. The type of the battle then decides whether the
 * name container is shown.
 */
#include "battle/runtime/hud/HeroHealthUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "core/extensions/StringExtensions.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace game {

DESCRIBE(HeroHealthUI, Component) {
    FIELD(HealthText);
    FIELD(HealthSlider);
    FIELD(Holder).Optional();
    FIELD(HideWhenFull);
    FIELD(HeroName);
    FIELD(HeroNameContainer);
    FIELD(UltimateContainer);
}

void HeroHealthUI::Init(game::Hero& hero) {
    Hero = hero;
    hero.Health->OnHealthChanged.Add(this, &HeroHealthUI::Refresh);
    Refresh();
    if (Battle::Active && IsAnyOf(Battle::Active->Type(), {BattleType::ClanWar, BattleType::Pvp})) {
        ShowName();
    } else {
        HeroNameContainer->SetActive(false);
    }
}

void HeroHealthUI::WhenDestroyed() {
    // The hero or its health may be gone before the bar.
    if (Hero && Hero->Health) {
        Hero->Health->OnHealthChanged.Remove(this, &HeroHealthUI::Refresh);
    }
}

void HeroHealthUI::ShowName() {
    const std::string* name = Battle::Active->HeroNames.Find(Hero);
    // With markup off, tags within a name appear as plain characters.
    HeroName->SetMarkup(false);
    // A hero without an entry gets an empty name.
    HeroName->SetText(name ? *name : std::string());
    HeroNameContainer->SetActive(true);
    UltimateContainer->SetActive(false);
    HealthText->SetActive(false);
}

void HeroHealthUI::Refresh() {
    const UnitHealth& health = *Hero->Health;
    if (Holder && HideWhenFull) {
        Holder->SetActive(health.Health < health.MaxHealth());
    }
    // Rounding up keeps a living hero from reading 0: health of 0.4 gives 1, while -3 is first
    // raised to 0.
    HealthText->SetText(StringExtensions::ToCurrenyString(std::ceil(std::max(0.0f, health.Health))));
    HealthSlider->SetMaxValue(health.MaxHealth());
    HealthSlider->SetValue(health.Health);
}

}
