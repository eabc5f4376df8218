/*
 * Forwards a trait's stars to its preset for texts, the stat bonus and the battle action. Texts
 * need just a preset, so a locked trait can still be described, while both Apply overloads also
 * need IsActive.
 */
#include "meta/heroes/Trait.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/TraitPreset.h"

namespace game {

DESCRIBE(Trait) {
    FIELD(IsActive);
    FIELD(NeedShowStars);
    FIELD(UnlockCondition);
    FIELD(Config);
    FIELD(Rarity);
    FIELD(Stars);
    FIELD(Level);
}

std::string Trait::Description() const {
    return Config ? Config->GetDescription(Stars) : std::string();
}

std::string Trait::ValueText() const {
    return Config ? Config->GetValueText(Stars) : std::string();
}

void Trait::Apply(HeroStatsFromMeta& stats, bool equiped) const {
    if (!IsActive || !Config) {
        return;
    }
    // A preset may have no bonus at these stars; the record then stays unchanged.
    if (const Ref<TraitPreset::IStatBonus> bonus = Config->GetStatBonus(Stars)) {
        bonus->Apply(stats, equiped);
    }
}

void Trait::Apply(Hero& hero, Unit* pet) const {
    if (IsActive && Config && TraitPreset::CanApply(Config->ApplyTraitInPvp)) {
        Config->Apply(hero, pet, Stars);
    }
}

}
