/*
 * Checks which skin is offered for the weapon a hero wears. The fixture equips a sword, the tests
 * change its skins, their prices or the classes allowed, and Offered turns the generator's answer
 * into an id to compare.
 */
#include "meta/heroes/EquipmentFixture.h"
#include "meta/rewards/generators/EquippedWeaponSkin.h"
#include "meta/shop/ShopItemConfig.h"
#include "meta/shop/WalletPrices.h"

namespace game {
namespace {

/// A worn sword with a free base look and two skins for sale.
class EquippedWeaponSkinTest : public EquipmentFixture {
protected:
    EquippedWeaponSkinTest() {
        // A skin's position is the number in its id: 0 is the base look without a price, 1 costs
        // 300 gems and 2 costs 200.
        Sword->Skins = {{}, Skin(GemsOf(300)), Skin(GemsOf(200))};
        Ref<EquipmentItem> sword = Built(Sword, 0, 0);
        Equip().EquipItem(*sword, 0);
    }

    static Ref<IShopItemPrice> GemsOf(int amount) {
        Ref<GemsPrice> price = New<GemsPrice>();
        price->SetAmount(amount);
        return price;
    }

    static EquipmentItemConfig::SkinConfig Skin(Ref<IShopItemPrice> price) {
        EquipmentItemConfig::SkinConfig skin;
        skin.Price = std::move(price);
        return skin;
    }

    std::string Offered() {
        const Ref<IReward> reward = Generator.GetReward(*Profile);
        return reward ? reward->Id() : "none";
    }

    RewardGenerators::EquippedWeaponSkin Generator;
};

TEST_F(EquippedWeaponSkinTest, TheCheapestSkinNotOwnedIsOfferedThenTheCheapestOfAll) {
    EXPECT_EQ(Offered(), "Skin_Sword_2");
    Equip().UnlockSkin(Sword, 2);
    EXPECT_EQ(Offered(), "Skin_Sword_1");
    Equip().UnlockSkin(Sword, 1);
    // With both skins owned, the offer returns to the cheapest, number 2 at 200 gems.
    EXPECT_EQ(Offered(), "Skin_Sword_2");
}

TEST_F(EquippedWeaponSkinTest, RealMoneySkinsComeAfterAmountsAndOnlyWornClassesCount) {
    Ref<ShopItemConfig::InAppTier> tier = New<ShopItemConfig::InAppTier>();
    tier->Tier = 1;
    // Even 5000 gems rank before a real-money tier.
    Sword->Skins = {{}, Skin(tier), Skin(GemsOf(5000))};
    EXPECT_EQ(Offered(), "Skin_Sword_2");

    Generator.Classes = {EquipmentClass::RangedWeapon};
    EXPECT_EQ(Offered(), "none");
    Generator.Classes = {EquipmentClass::MeleeWeapon};
    // A skin without a price is not offered.
    Sword->Skins = {{}, Skin(nullptr)};
    EXPECT_EQ(Offered(), "none");
}

}
}
