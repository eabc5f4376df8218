/*
 * Checks the catalogue's formulas, mostly with small tables whose results can be worked out by
 * hand: rank to band and trait stars, trait thresholds, blueprint prices, star power and old item
 * names. Tests change the fixture's catalogue before asking it, and it answers from the changed
 * values. The last test leaves that catalogue aside and inspects the game's own content for gaps.
 */
#include "meta/heroes/EquipmentFixture.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/rewards/resources/MetaResourceBlueprintConfig.h"
#include "meta/shop/WalletPrices.h"

#include <set>

namespace game {
namespace {

using EquipmentsConfigTest = EquipmentFixture;

// Bands round up: rank 25 is band 1, rank 26 band 2. Five ranks make a star and a rarity's traits
// stop at 4, so uncommon at rank 12 has 12 / 5 = 2.4. Rare starts counting after rank 25, so rank
// 26 gives 1 / 5 = 0.2.
TEST_F(EquipmentsConfigTest, RanksGiveBandsTraitLevelsAndStars) {
    struct Case {
        int32_t Rank;
        int32_t Band;
        float UncommonTraitStars;
        float RareTraitStars;
    };
    // A step of 25: rank 25 is still band 1 but already trait level 2, past the uncommon traits.
    for (const Case& test :
         {Case{0, 0, 0, 0}, Case{12, 1, 2.4F, 0}, Case{25, 1, 4, 0}, Case{26, 2, 4, 0.2F}, Case{30, 2, 4, 1}}) {
        EXPECT_EQ(Catalogue->RankToRarity(test.Rank), test.Band) << test.Rank;
        EXPECT_FLOAT_EQ(Catalogue->RankToTraitStars(Rarity::Uncommon, test.Rank), test.UncommonTraitStars) << test.Rank;
        EXPECT_FLOAT_EQ(Catalogue->RankToTraitStars(Rarity::Rare, test.Rank), test.RareTraitStars) << test.Rank;
    }
    EXPECT_EQ(Catalogue->RankToTraitStars(Rarity::Common, 0), 4);
}

TEST_F(EquipmentsConfigTest, TraitsAreAvailableFromTheirRarityThresholdClamped) {
    EXPECT_TRUE(Catalogue->IsTraitAvailable(Rarity::Epic, 0));  // No thresholds.
    // One threshold per rarity, with the last serving the rarities beyond the list. Legendary
    // therefore needs rank 5, and reaching it exactly is enough.
    Catalogue->TraitAvailableByRank = {0, 5};
    EXPECT_TRUE(Catalogue->IsTraitAvailable(Rarity::Common, 0));
    EXPECT_FALSE(Catalogue->IsTraitAvailable(Rarity::Legendary, 4));
    EXPECT_TRUE(Catalogue->IsTraitAvailable(Rarity::Legendary, 5));
}

TEST_F(EquipmentsConfigTest, EveryTenthClassLevelCostsTheSharedBlueprint) {
    Ref<MetaResourceBlueprintConfig> any = New<MetaResourceBlueprintConfig>();
    any->SetAssetPath("Resources/BlueprintAny");
    // A class of None marks the blueprint that is shared by the equipment classes.
    any->Class = EquipmentClass::None;
    Ref<MetaResourceBlueprintConfig> melee = New<MetaResourceBlueprintConfig>();
    melee->SetAssetPath("Resources/BlueprintMelee");
    melee->Class = EquipmentClass::MeleeWeapon;
    Ref<MetaResourcesConfig> resources = New<MetaResourcesConfig>();
    resources->Resources = {any, melee};
    resources->InitResources();
    const EquipUpgradeConfig prices{
        .BaseBlueprintPrice = 2, .StepBlueprintPrice = 3, .GoldBaseBlueprintPrice = 5, .GoldStepBlueprintPrice = 7};

    struct Case {
        int32_t Level;
        MetaResourceConfig* Resource;
        int32_t Amount;
    };
    // Levels divisible by ten use the gold prices: level 10 costs 5 + 7 * 1 = 12. The others pay
    // in the class's own blueprint, with a step for each level after the first: level 11 costs 2 +
    // 3 * 10 = 32.
    for (const Case& test :
         {Case{0, any.Get(), 5}, Case{10, any.Get(), 12}, Case{11, melee.Get(), 32}, Case{1, melee.Get(), 2}}) {
        const Ref<ResourcePrice> price = prices.GetUpgradePrice(*resources, EquipmentClass::MeleeWeapon, test.Level);
        EXPECT_EQ(price->Config.Get(), test.Resource) << test.Level;
        EXPECT_EQ(price->Value, test.Amount) << test.Level;
    }
}

TEST_F(EquipmentsConfigTest, StarsPowerRisesBetweenWholeStars) {
    Catalogue->EquipStarsPowerCoeff = {{0.1F, 0.2F, 0.4F}};
    const Ref<EquipmentItem> item = Built(Sword, 7, 0);
    // Rank 7 is one whole star and two fifths of the next: 0.2 + (0.4 - 0.2) * 2 / 5 = 0.28. Rank
    // 25 below lies past the table and takes its last value.
    EXPECT_FLOAT_EQ(Catalogue->GetEquipStarsPowerCoeff(*item), 0.28F);
    item->Rank = 25;
    EXPECT_FLOAT_EQ(Catalogue->GetEquipStarsPowerCoeff(*item), 0.4F);
    item->Rank = -1;  // Truncating division: a fifth of the way back from the first star.
    EXPECT_FLOAT_EQ(Catalogue->GetEquipStarsPowerCoeff(*item), 0.08F);
}

TEST_F(EquipmentsConfigTest, AnUnknownOldNameFallsBackToTheFirstMeleeWeapon) {
    Catalogue->ItemRenames = {{.OldName = "OldCap", .Item = Helmet}};
    EXPECT_EQ(Catalogue->GetRenamedItem("OldCap"), Helmet);
    EXPECT_EQ(Catalogue->GetRenamedItem("Nothing"), Sword);
    // The fallback is not silent: it reports an error with the old name and the replacement.
    EXPECT_TRUE(TakeError("Replace Nothing with Sword"));
}

}
}

namespace game {
namespace {

TEST_F(EquipmentsConfigTest, TheGamesCatalogueHasItemsOfEveryClassAndRarity) {
    // Read from the global config, which this fixture does not replace, so the items are the real
    // ones.
    const Ref<EquipmentsConfig>& game = Game::Config()->Equipments;
    ASSERT_TRUE(game);
    std::set<EquipmentClass> classes;
    std::set<Rarity> rarities;
    for (const Ref<EquipmentItemConfig>& item : game->AllItems()) {
        classes.insert(item->Class);
        rarities.insert(item->Rarity);
        EXPECT_TRUE(item->Icon) << item->Id();
        // Even at rank 0 an item must add something to its class's base stat.
        EXPECT_GT(game->GetBaseStat(game->BaseStatType(item->Class)).ValueByRank.Get(item->Rarity, 0), 0) << item->Id();
    }
    // The sets drop repeats, so these are counts of distinct values; a new class or rarity in the
    // content means changing them.
    EXPECT_EQ(classes.size(), 6U);
    EXPECT_EQ(rarities.size(), 8U);
    EXPECT_EQ(game->Rarities.size(), 8U);
}

}
}
