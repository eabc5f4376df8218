/*
 * Checks how weapon skins are unlocked, bought and worn, and what they add to attack. A skin can
 * come from a direct grant, a payment that completes now or later, or a hero whose favourite
 * weapon wears it. Each route ends in the item's Skins list, where an index must appear once,
 * since Equip's stats add the value of each unlocked skin. The fixture replaces the base profile
 * with one that knows heroes, and sets the global hero config and current player, which its
 * destructor resets.
 */
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "meta/heroes/EquipmentFixture.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/shop/WalletPrices.h"

namespace game {
namespace {

/// A real-money price whose store answers later, when the test says so.
class DeferredPrice final : public IShopItemPrice {
public:
    // Completions the test has not run yet, one for each Consume call.
    std::vector<Completion> Pending;

    Ref<Sprite> Icon() const override { return nullptr; }
    std::string AmountText() const override { return "$1"; }
    // Returns without reporting a payment. The purchase stays open until the test takes the
    // completion from Pending and calls it.
    void Consume(const std::string&, Completion completion) override { Pending.push_back(std::move(completion)); }
    bool CanBuy() const override { return true; }
    // The return type is qualified because the method has the same name as the type.
    game::PriceConsumeType PriceConsumeType() const override { return PriceConsumeType::InApp; }
};

/// The sword with a gem-priced second look worth 4 attack and a third look that the knight's favourite weapon wears.
class EquipmentSkinTest : public EquipmentFixture {
protected:
    EquipmentSkinTest() {
        Ref<GemsPrice> gems = New<GemsPrice>();
        gems->Value = 5;
        Sword->Skins = {{.Name = "Plain", .AddStatValue = 2},
                        {.Name = "Gilded", .AddStatValue = 4, .Price = gems},
                        {.Name = "Knightly"}};
        Knight->SetAssetPath("Heroes/Knight");
        Knight->FavoriteWeapon = Sword;
        // Points at the third skin, \"Knightly\", which has no price and opens through the knight
        // instead.
        Knight->FavoriteWeaponIndex = 2;
        Heroes->Heroes = {Squire, Knight};
        Heroes->PricesForLevel.Columns = {{-1}, {1}};
        Heroes->MaxStars = 3;
        Squire->SetAssetPath("Heroes/Squire");
        _previousHeroes = Game::Config()->Heroes;
        Game::Config()->Heroes = Heroes;
        // The base constructor's profile was made without heroes, so a new one takes its place,
        // built from the same resources and catalogue. The hero list is filled first because Load
        // and GameStart follow at once.
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Resources, Catalogue, Heroes});
        Profile->Load();
        Profile->GameStart();
        IGetCurrentPlayer::SetProfile(Profile);  // Gem prices pay from the current player's wallet.
    }

    ~EquipmentSkinTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        Game::Config()->Heroes = _previousHeroes;
    }

    Ref<HeroesConfig> Heroes = New<HeroesConfig>();
    Ref<HeroConfig> Squire = New<HeroConfig>();
    Ref<HeroConfig> Knight = New<HeroConfig>();

private:
    Ref<HeroesConfig> _previousHeroes;
};

// Granting a skin creates the item at rank -1 if the player lacks it. Attack is then 4 alone:
// neither the sword's base 10 nor the 2 of skin 0 counts yet.
TEST_F(EquipmentSkinTest, AGrantedSkinOfAMissingItemShowsAsPartsAndAddsOnlyItsOwnValue) {
    Equip().UnlockSkin(Sword, 1);
    Equip().UnlockSkin(Sword, 1);  // Twice: one new mark.
    const Ref<EquipmentItem> sword = Equip().GetEquipment(Sword.Get());
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->Rank, -1);
    EXPECT_EQ(sword->Skins, std::vector<int32_t>{1});
    EXPECT_TRUE(Equip().IsSkinNew(*sword, 1));
    EXPECT_EQ(Equip().Stats()->Attack, 4);  // Skin 1 counts; skin 0 waits for the item to be built.

    Equip().MarkSkinSeen(*sword, 1);
    EXPECT_FALSE(Equip().HasNewSkin(*sword));
}

// One purchase takes 5 of the 20 gems. Attack becomes 16: 10 from rank 0, 2 from the plain skin
// and 4 from the gilded one.
TEST_F(EquipmentSkinTest, ABoughtSkinIsAddedOnceAndAnUnlockedSkinIsNotSoldAgain) {
    Wallet().AddGems(20, "Test");
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    std::vector<PriceConsumeType> results;
    EXPECT_TRUE(Equip().BuySkin(sword, 1, [&](PriceConsumeType paid) { results.push_back(paid); }));
    EXPECT_EQ(sword->Skins, std::vector<int32_t>{1});
    EXPECT_EQ(Wallet().Gems(), 15);
    EXPECT_FALSE(Equip().BuySkin(sword, 1, {}));
    EXPECT_FALSE(Equip().BuySkin(sword, 0, {}));  // Skin 0 has no price and is always there.
    EXPECT_EQ(results.size(), 1U);

    EXPECT_EQ(Equip().Stats()->Attack, 10 + 2 + 4);
}

// Both calls return true because the skin is still locked while the first payment is pending. The
// check for a skin already held must therefore also work on completion, or attack would be 20
// instead of 16.
TEST_F(EquipmentSkinTest, TwoPaymentsOfOneSkinThatCompleteLateCountItsBonusOnce) {
    Ref<DeferredPrice> store = New<DeferredPrice>();
    Sword->Skins[1].Price = store;
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    EXPECT_TRUE(Equip().BuySkin(sword, 1, {}));
    EXPECT_TRUE(Equip().BuySkin(sword, 1, {}));  // Tapped again while the store is still busy.
    // The list is moved out of the store before the loop, so a completion that led to another
    // Consume could not disturb the iteration.
    for (const IShopItemPrice::Completion& completion : std::exchange(store->Pending, {})) {
        completion(PriceConsumeType::InApp);
    }
    EXPECT_EQ(sword->Skins, std::vector<int32_t>{1});
    EXPECT_EQ(Equip().Stats()->Attack, 10 + 2 + 4);
}

TEST_F(EquipmentSkinTest, APurchasePayloadOutsideTheSkinsIsNotGranted) {
    // Among these are an index past the three skins, a negative one, and \"1x\", which starts with
    // a valid index but does not end there.
    for (const std::string payload : {"", "x", "7", "-1", "1x"}) {
        Purchaser::Purchase purchase;
        purchase.Payload = payload;
        EXPECT_FALSE(Equip().CompletePurchase(*Sword, purchase)) << payload;
    }
    // Unlike a granted skin, a refused payload leaves no item at rank -1 behind.
    EXPECT_FALSE(Equip().GetEquipment(Sword.Get()));
}

TEST_F(EquipmentSkinTest, TheSelectedHerosFavouriteLookGoesOnItsWeaponAndOffItWithAnotherHero) {
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    EXPECT_FALSE(Equip().IsSkinUnlocked(*sword, 2));
    // Owning the knight and raising its level is what opens skin 2; just before this, the same
    // skin was still locked.
    Profile->Heroes().Add(Knight, 1);
    Profile->Heroes().UpgradeLevel(Profile->Heroes().GetItem(Knight.Get()), false);
    EXPECT_TRUE(Equip().IsHeroFavoriteSkinAvailable(*sword, 2));
    Equip().SelectSkin(*sword, 2);
    EXPECT_EQ(sword->Skin, 2);

    Equip().EquipItem(*sword, 0);
    ASSERT_TRUE(Profile->Heroes().Select(Squire));
    EXPECT_EQ(sword->Skin, 0);  // The knight's look belongs to the knight.
    ASSERT_TRUE(Profile->Heroes().Select(Knight));
    EXPECT_EQ(sword->Skin, 2);
    // Selecting the look and switching heroes back and forth recorded the skin once.
    EXPECT_EQ(sword->Skins, std::vector<int32_t>{2});
}

TEST_F(EquipmentSkinTest, AWeaponPutOnWithoutEquippingWearsTheSelectedHerosLookFromTheStart) {
    Profile->Heroes().Add(Knight, 1);
    Profile->Heroes().UpgradeLevel(Profile->Heroes().GetItem(Knight.Get()), false);
    ASSERT_TRUE(Profile->Heroes().Select(Knight));
    // As a new player's starting items are: in their slot, never equipped.
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    // Setting the slot by hand skips whatever EquipItem does to the look, so the skin is still 0
    // and GameStart alone has to apply the knight's.
    sword->Slot = 0;
    ASSERT_EQ(sword->Skin, 0);

    Profile->GameStart();
    EXPECT_EQ(sword->Skin, 2);
    EXPECT_EQ(sword->Skins, std::vector<int32_t>{2});
}

}
}
