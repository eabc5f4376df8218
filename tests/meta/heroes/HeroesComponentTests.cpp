/*
 * Checks the hero collection of a profile: unlocking and ranking heroes with copies, selecting
 * one, traits by rank, server changes, purchases and season rewards. The fixture builds a small
 * hero config, makes it the global one and then starts a new profile on it. Tests add copies and
 * upgrade through the collection, then read the hero items, or the equipment stats when a trait
 * should count. Rank -1 marks a hero that is owned but still locked, and rank 0 one that is
 * unlocked.
 */
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "engine/assets/Assets.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/heroes/EquipmentFixture.h"
#include "meta/heroes/HeroStatBonuses.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/TraitPreset.h"
#include "meta/heroes/WeaponConfigModificators.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/kinds/HeroRewards.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/shop/CopyPrices.h"

namespace game {
namespace {

// The last part of the asset path serves as the hero's name; tests read it back as the saved name
// and as the product id.
Ref<HeroConfig> MakeHero(const std::string& name, Rarity rarity) {
    Ref<HeroConfig> hero = New<HeroConfig>();
    hero->SetAssetPath("Heroes/" + name);
    hero->Rarity = rarity;
    return hero;
}

/// Three heroes, unlocked at 10 copies, with a hero trait that adds attack only while its hero fights.
class HeroesTest : public EquipmentFixture {
protected:
    HeroesTest() {
        Heroes->Heroes = {Scout, Brute, Sage};
        Heroes->MaxStars = 3;
        // Ranks at which the trait of the same position opens: the first at rank 0, the second at
        // rank 2. The favourite weapon list below works the same way with ranks 1 and 3.
        Heroes->TraitsUnlockLevels = {0, 2};
        Heroes->TraitsFavoriteWeaponUnlockLevels = {1, 3};
        // The first column holds ranks and the second the copies needed to leave them: 10 at rank
        // -1, 20 at rank 0 and 60 at rank 4. Ranks in between are interpolated.
        Heroes->PricesForLevel.Columns = {{-1, 0, 4}, {10, 20, 60}};
        Ref<HeroStatBonuses::AttackAbsoluteIfEquiped> bonus = New<HeroStatBonuses::AttackAbsoluteIfEquiped>();
        bonus->BonusValue = 7;
        Ref<TraitPresetHero> trait = New<TraitPresetHero>();
        trait->StatBonus = bonus;
        Brute->TraitsByStars = {trait};
        _previousHeroes = Game::Config()->Heroes;
        Game::Config()->Heroes = Heroes;
        // Replaces the profile of the base fixture. It comes after the config is filled, because
        // starting the game hands out the first hero of that list.
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Resources, Catalogue, Heroes});
        Profile->Load();
        Profile->GameStart();
    }

    // Runs before the base fixture's destructor, so the global hero config is back in place by the
    // time the base cleans up.
    ~HeroesTest() override { Game::Config()->Heroes = _previousHeroes; }

    HeroesComponent& Collection() const { return Profile->Heroes(); }

    Ref<HeroesConfig> Heroes = New<HeroesConfig>();
    Ref<HeroConfig> Scout = MakeHero("Scout", Rarity::Common);
    Ref<HeroConfig> Brute = MakeHero("Brute", Rarity::Epic);
    Ref<HeroConfig> Sage = MakeHero("Sage", Rarity::Rare);

private:
    Ref<HeroesConfig> _previousHeroes;
};

TEST_F(HeroesTest, ANewProfileStartsWithTheFirstHeroUnlockedAndSelected) {
    ASSERT_EQ(Collection().Collection().size(), 1U);
    EXPECT_EQ(Collection().Selected()->Config(), Scout);
    EXPECT_EQ(Collection().Selected()->Rank, 0);

    Collection().Collection().front()->Rank = -1;  // A profile whose only hero is locked.
    // Starting again must leave a usable selection, so the locked hero is raised to rank 0.
    Collection().GameStart();
    EXPECT_EQ(Collection().Selected()->Rank, 0);
}

TEST_F(HeroesTest, ThePublishedHeroIsTheSelectedOneWearingOnlyItsEquippedItems) {
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    const Ref<EquipmentItem> axe = Built(Axe, 0, 0);
    Equip().EquipItem(*sword, 0);
    // Both items belong to the profile but only the sword sits in a slot, and the published list
    // follows the slots.
    const Ref<PublicHeroInfo> info = Collection().GetPublicHeroInfo();
    EXPECT_EQ(info->Id, Scout->Id());
    EXPECT_EQ(info->PlayfabId, "Local");
    EXPECT_EQ(info->Equip, std::vector<Ref<EquipmentItem>>{sword}) << "the held axe stays home";
    EXPECT_FALSE(info->Pet) << "no pet yet";
    EXPECT_EQ(info->Rank, 0);
}

TEST_F(HeroesTest, AHeroOfARemovedAssetStandsInAsTheFirstHeroAndKeepsItsName) {
    HeroItem saved;
    saved.Name = "Gone";
    // The lookup falls back to the first hero and logs an error, but leaves the saved name
    // untouched. Only SetConfig below writes a new name.
    EXPECT_EQ(saved.Config(*Heroes), Scout);
    EXPECT_EQ(saved.Name, "Gone");
    EXPECT_TRUE(TakeError("Replace Gone with Scout"));
    saved.SetConfig(Brute);
    EXPECT_EQ(saved.Name, "Brute");
    EXPECT_EQ(saved.Config(*Heroes), Brute);
}

TEST_F(HeroesTest, CopyPricesFollowTheTableAndItsLastSlope) {
    // Rank 2 lies halfway between 0 and 4: 20 + 2 × 10 = 40. Rank 5 is past the table and
    // continues the last slope of (60 - 20) / 4 = 10 per rank, which gives 70.
    for (const auto& [rank, price] : std::vector<std::pair<int, int>>{{-1, 10}, {0, 20}, {2, 40}, {5, 70}}) {
        EXPECT_EQ(Heroes->GetPriceForLevel(Brute, rank)->Amount(), price) << rank;
    }
}

TEST_F(HeroesTest, CopiesUnlockAndRankAHeroUpToItsMaximum) {
    // Nine copies are one short of the unlock price. The second Add fills this same item, so the
    // upgrade then succeeds and spends all ten.
    const Ref<HeroItem> brute = Collection().Add(Brute, 9);
    EXPECT_FALSE(Collection().UpgradeLevel(brute, true));
    Collection().Add(Brute, 1);
    EXPECT_TRUE(Collection().UpgradeLevel(brute, true));
    EXPECT_EQ(brute->Rank, 0);
    EXPECT_EQ(brute->Copy, 0);

    // Rank 3 equals MaxStars, so even 500 copies must neither raise the hero nor be spent.
    brute->Rank = 3;
    brute->Copy = 500;
    EXPECT_FALSE(Collection().UpgradeLevel(brute, true));  // At the maximum: the copies stay.
    EXPECT_EQ(brute->Copy, 500);
}

TEST_F(HeroesTest, UpgradeAllRanksTheRarestFirstAsFarAsTheCopiesGo) {
    const Ref<HeroItem> brute = Collection().Add(Brute, 30);
    const Ref<HeroItem> sage = Collection().Add(Sage, 10);
    EXPECT_TRUE(Collection().UpgradeAll());
    EXPECT_EQ(brute->Rank, 1);  // 10 unlocks, 20 leaves rank 0.
    EXPECT_EQ(sage->Rank, 0);
    // All copies were spent by the first call, and the result tells the caller that nothing was
    // raised this time.
    EXPECT_FALSE(Collection().UpgradeAll());
}

TEST_F(HeroesTest, OnlyAnUnlockedHeroCanBeSelectedAndItsTraitsCountWhileSelected) {
    const Ref<HeroItem> brute = Collection().Add(Brute, 10);
    EXPECT_FALSE(Collection().Select(Brute));  // Still locked.
    EXPECT_FALSE(Collection().Select(Sage));   // Not owned.
    EXPECT_EQ(Collection().Selected()->Config(), Scout);
    // The baseline is taken while the scout is selected. Unlocking the brute must leave it alone,
    // and selecting the brute must add the trait's 7 without an explicit recalculation.
    const float before = Equip().Stats()->Attack;

    Collection().UpgradeLevel(brute, true);
    EXPECT_EQ(Equip().Stats()->Attack, before);  // Owned, not fighting.
    EXPECT_TRUE(Collection().Select(Brute));
    EXPECT_EQ(Collection().Selected(), brute);
    EXPECT_EQ(Equip().Stats()->Attack, before + 7);
}

TEST_F(HeroesTest, TraitsAndFavouriteWeaponModificatorsUnlockByRank) {
    Ref<TraitPresetHero> second = New<TraitPresetHero>();
    Brute->TraitsByStars.push_back(second);
    // GetTraits lists traits that are still closed too and marks them inactive, so index 1 exists
    // at rank 1. At rank -1 even the first trait is inactive, although its threshold is 0.
    EXPECT_FALSE(Brute->GetTraits(1)[1].IsActive);
    EXPECT_TRUE(Brute->GetTraits(2)[1].IsActive);
    EXPECT_TRUE(Brute->GetTraits(0)[0].IsActive);
    EXPECT_FALSE(Brute->GetTraits(-1)[0].IsActive);

    Ref<TraitPresetFavoriteWeapon> first = New<TraitPresetFavoriteWeapon>();
    Ref<TraitPresetFavoriteWeapon> later = New<TraitPresetFavoriteWeapon>();
    // One modificator in each preset makes the list size equal to the number of opened presets:
    // none at rank 0, one at rank 2, both at rank 3.
    first->ConfigModificators = {New<MultiplyWeaponDamageModificator>()};
    later->ConfigModificators = {New<MultiplyWeaponDamageModificator>()};
    Brute->TraitsForWeapon = {first, later};
    EXPECT_EQ(Brute->GetFavoriteWeaponModificators(0).size(), 0U);
    EXPECT_EQ(Brute->GetFavoriteWeaponModificators(2).size(), 1U);
    EXPECT_EQ(Brute->GetFavoriteWeaponModificators(3).size(), 2U);
}

TEST_F(HeroesTest, AServerChangeAndADeletionKeepTheSelectionOnTheSameHero) {
    const Ref<HeroItem> brute = Collection().Add(Brute, 10);
    Collection().UpgradeLevel(brute, true);
    // The collection is now scout, brute, sage, with the brute selected from the middle. The
    // changes that follow move its position, so a selection kept merely as an index would end up
    // on another hero.
    Collection().Add(Sage, 1);
    ASSERT_TRUE(Collection().Select(Brute));

    const Ref<HeroItem> server = HeroItem::Make(Scout);
    server->Rank = 2;
    Collection().ApplyServerChange({server});  // The scout moves to the end; the brute stays selected.
    EXPECT_EQ(Collection().Selected()->Config(), Brute);
    // The scout now carries the server's rank 2 in place of its own 0.
    EXPECT_EQ(Collection().GetItem(Scout.Get())->Rank, 2);

    Collection().Delete(Collection().GetItem(Sage.Get()));
    EXPECT_EQ(Collection().Selected()->Config(), Brute);
    // The brute moved to the front when the scout went to the end, so this call is refused and
    // both heroes remain.
    Collection().Delete(brute);  // The first hero is never removed.
    EXPECT_EQ(Collection().Collection().size(), 2U);
    // The scout is no longer first and can go, which leaves the brute as the only and selected
    // hero.
    Collection().Delete(Collection().GetItem(Scout.Get()));
    EXPECT_EQ(Collection().Selected(), brute);
}

// A purchase of a hero that the app lost before granting it is completed at the next start through the heroes' list
// of products: the hero is unlocked.
TEST_F(HeroesTest, EveryHeroIsAProductAndALostPurchaseOfOneUnlocksIt) {
    // Products follow the order of the hero config and include heroes the player does not own, so
    // index 1 is the brute.
    const std::vector<Ref<IPurchaseProduct>> products = Collection().GetPurchaseProducts();
    ASSERT_EQ(products.size(), 3U);
    EXPECT_EQ(products[1]->Id(), "Brute");
    EXPECT_EQ(products[1]->ProductDescription(), "Brute");
    // A product receives only the purchase, so the player it grants to is set as the current one
    // beforehand. It is cleared afterwards, so that no later test sees this profile.
    IGetCurrentPlayer::SetProfile(Profile);
    products[1]->CompleteUnhandledPurchase(Purchaser::Purchase{});
    IGetCurrentPlayer::SetProfile(nullptr);
    ASSERT_TRUE(Collection().GetItem(Brute.Get()));
    EXPECT_TRUE(Collection().GetItem(Brute.Get())->IsUnlocked());
}

TEST_F(HeroesTest, ASeasonGivesTheHeroAtItsNumberRoundTheListOfTheRarity) {
    const Ref<HeroConfig> third = MakeHero("Third", Rarity::Epic);
    HeroRewardBySeasonConfig seasons;
    seasons.RareHeroes = {Sage};
    seasons.EpicHeroes = {Brute, Scout, third};
    IGetCurrentPlayer::SetProfile(Profile);
    // The saved data is cast down to the battle pass model to set the season directly. The cast is
    // unchecked, so it has to follow the type that the component really stores.
    static_cast<BattlePassComponent::Model&>(*Profile->Battlepass().SavedData()).Season = 5;
    constexpr int pass = static_cast<int>(HeroRewardBySeasonConfig::SeasonType::BattlePass);
    EXPECT_EQ(seasons.GetHeroForSeason(Rarity::Epic, pass), third) << "5 modulo 3";
    // Common has no list and takes the rare one, where 5 modulo 1 picks the sage. Legendary has no
    // fallback and gives null, which callers must expect.
    EXPECT_EQ(seasons.GetHeroForSeason(Rarity::Common, pass), Sage) << "a rarity without a list of its own";
    EXPECT_EQ(seasons.GetHeroForSeason(Rarity::Legendary, pass), nullptr);
    Brute->FavoriteWeapon = Sword;
    // 3 modulo 3 is 0, so the epic hero is now the brute, whose favourite weapon was set just
    // above.
    static_cast<BattlePassComponent::Model&>(*Profile->Battlepass().SavedData()).Season = 3;
    EXPECT_EQ(seasons.GetHeroFavoriteWeaponForSeason(Rarity::Epic, pass), Sword);
    IGetCurrentPlayer::SetProfile(nullptr);
}

TEST_F(HeroesTest, ASeasonHeroRewardOfTheContentGivesCopiesOfItsEpicHero) {
    const Ref<HeroRewardBySeasonConfig> seasons = Assets::Load<HeroRewardBySeasonConfig>("Heroes/SeasonHeroes");
    // The reward's JSON holds only a rarity and an amount. The season table has to be in the hero
    // config before the reward is asked for its hero.
    Heroes->HeroRewardBySeason = seasons;
    const Ref<IReward> reward =
        Assets::Parse<IReward>(R"({ "$type": "HeroRewardBySeason", "Rarity": "Epic", "Amount": 10 })");
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->Amount(), 10);
    const Ref<HeroRewardBase> hero = Cast<HeroRewardBase>(reward);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Hero(), seasons->EpicHeroes.front());
}

}
}
