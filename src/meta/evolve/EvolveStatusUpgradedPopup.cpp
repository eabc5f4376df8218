/*
 * Compares a status level with the one before it: both names, and a line each for attack, health
 * and defence that StatLine builds from the two sets of values. The close lock runs beside this:
 * started when the popup is enabled, ticked every frame and asked by Close.
 */
#include "meta/evolve/EvolveStatusUpgradedPopup.h"

#include "engine/reflect/Describe.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/HeroItem.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/screens/HeroViewInUI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(EvolveStatusUpgradedPopup, Component) {
    FIELD(PreviousStatus);
    FIELD(NewStatus);
    FIELD(AttackText);
    FIELD(HealthText);
    FIELD(DefenceText);
    FIELD(HeroView).Optional();
    FIELD(LockCloseTime).Optional();
    METHOD(Close);
}

namespace {

/// "Attack: 100 → 115 (+15)".
std::string StatLine(const Ref<EvolveBonusConfig>& bonus, float before, float after) {
    // A stat without a bonus config gets an empty line.
    if (!bonus) {
        return {};
    }
    return Format("{0}: {1} → {2} ({3})", bonus->GetTitle(), bonus->GetValueTextForValue(before),
                  bonus->GetValueTextForValue(after), bonus->GetAddValueTextForValue(after - before));
}

}

void EvolveStatusUpgradedPopup::SetTo(int32_t newStatusLevel) {
    const EvolveComponent& evolve = Profile().Evolve();
    const Ref<EvolveConfig>& config = evolve.Config();
    // Without a config the texts stay as they were.
    if (!config) {
        return;
    }
    PreviousStatus->SetText(evolve.GetStatusName(newStatusLevel - 1));
    NewStatus->SetText(evolve.GetStatusName(newStatusLevel));
    const std::vector<float> before = evolve.GetStatusValues(newStatusLevel - 1);
    const std::vector<float> after = evolve.GetStatusValues(newStatusLevel);
    // Both lists are read by position, attack at 0, health at 1 and defence at 2, so
    // GetStatusValues must give at least three entries in this order.
    AttackText->SetText(StatLine(config->AttackBonusConfig, before[0], after[0]));
    HealthText->SetText(StatLine(config->HealthBonusConfig, before[1], after[1]));
    DefenceText->SetText(StatLine(config->DefenceBonusConfig, before[2], after[2]));
    if (HeroView) {
        const Ref<HeroItem> selected = Profile().Heroes().Selected();
        // With no hero selected the view gets a null config but still the player's items.
        HeroView->SetEquipTo(selected ? selected->Config() : nullptr, Profile().Equip().Items());
    }
}

void EvolveStatusUpgradedPopup::WhenEnabled() {
    _closeLock.Start(LockCloseTime);
}

void EvolveStatusUpgradedPopup::EachFrame() {
    _closeLock.Tick();
}

void EvolveStatusUpgradedPopup::Close() {
    _closeLock.TryClose(*this);
}

}
