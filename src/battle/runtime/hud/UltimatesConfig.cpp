/*
 * Describes the fields of the ultimates' assets to the reflection system, and checks the list of
 * charge steps.
 */
#include "battle/runtime/hud/UltimatesConfig.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/hero/ChargeSteps.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace game {

// The order matters, because the value indexes RarityBacks: Common takes entry 0 and Mythic entry
// 3.
DESCRIBE_ENUM(UltimateRarity, Common, Epic, Legendary, Mythic);

DESCRIBE(UltimateBonus, Asset) {
    FIELD(Icon).Optional();
    FIELD(Title);
    FIELD(Description);
    FIELD(Rarity);
    FIELD(UnlockAtLevel);
    FIELD(AddAction);
}

DESCRIBE(UltimatesConfig::BonusWithWeight) {
    FIELD(Bonus);
    FIELD(Weight);
    // Lets an entry be written as its bonus alone; Weight then keeps its default of 1.
    type.Shorthand("Bonus");
}

DESCRIBE(UltimatesConfig::MutuallyExclusiveBonusesData) {
    FIELD(Bonuses);
    type.Shorthand("Bonuses");
}

DESCRIBE(UltimatesConfig, Asset) {
    FIELD(UltimateDropCreator).Optional();
    FIELD(ItemsToCollect);
    FIELD(EnergyDropChance);
    FIELD(RarityBacks);
    FIELD(DropBonuses);
    FIELD(CollectBonuses);
    FIELD(MutuallyExclusiveBonuses);
    FIELD(FirstMythicBonusMaxLevel);
    FIELD(FirstMythicBonusProbabilty);
    FIELD(LoseCountForMultiplyMythic);
    FIELD(LoseMythicMultiplayer);
}

void UltimatesConfig::CheckContent() const {
    ChargeSteps::Check(ItemsToCollect);
}

}
