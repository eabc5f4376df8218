/*
 * Exercises the inventory screen's logic on plain objects, without opening the screen. InventoryUI
 * turns an item into a sort key and a badge, and InventoryCurrentItems cuts a list of items into
 * titled rows and reports whether the list has to be rebuilt. The fixture's catalogue and profile
 * are installed as the game's, since the badge depends on the required parts and on what the
 * wallet holds.
 */
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "meta/heroes/EquipmentFixture.h"
#include "meta/heroes/ResourceEquipmentItem.h"
#include "meta/heroes/screens/InventoryCurrentItems.h"
#include "meta/heroes/screens/InventoryUI.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"

#include <algorithm>

namespace game {
namespace {

/// The fixture's catalogue as the game's, with the fixture's profile as the current one.
class InventoryTest : public EquipmentFixture {
protected:
    // The config asset is added first because the next line already writes to what Game::Config()
    // returns.
    InventoryTest() {
        Assets::Add("GameConfig", New<GameConfig>());
        Game::Config()->Equipments = Catalogue;
        Catalogue->PartsForUnlock = 5;
        IGetCurrentPlayer::SetProfile(Profile);
    }

    // Runs before the base fixture is torn down, so the current profile is cleared while Profile
    // still exists.
    ~InventoryTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    static Ref<IEquipmentItemUIData> Item(const Ref<EquipmentItemConfig>& config, int32_t rank) {
        Ref<EquipmentItem> item = EquipmentItem::Make(config);
        item->Rank = rank;
        return item;
    }

    Ref<IEquipmentItemUIData> Resource(int count) const {
        Ref<ResourceEquipmentItem> item = New<ResourceEquipmentItem>();
        item->Resource = Material;
        item->Count = count;
        return item;
    }

    // Every sword gets a config and path of its own, so the list holds separate items and not
    // copies of one. All are melee weapons and fall into one section.
    static std::vector<Ref<IEquipmentItemUIData>> Swords(int count) {
        std::vector<Ref<IEquipmentItemUIData>> items;
        for (int index = 0; index < count; ++index) {
            items.push_back(Item(MakeItem("Equipment/Sword" + std::to_string(index), EquipmentClass::MeleeWeapon), 0));
        }
        return items;
    }

    InventoryUI Inventory;
    InventoryCurrentItems Layout;
    HeroStatsFromMeta Stats;
};

TEST_F(InventoryTest, SortKeysFollowTheOrderAndKeepEqualItemsInTheirIncomingOrder) {
    Ref<EquipmentItemConfig> epic = MakeItem("Equipment/Epic", EquipmentClass::Helmet);
    epic->Rarity = Rarity::Epic;
    const Ref<IEquipmentItemUIData> sword = Item(Sword, 0);
    const Ref<IEquipmentItemUIData> helmet = Item(epic, 3);
    const Ref<IEquipmentItemUIData> scrap = Resource(2);
    struct Case {
        int Order;
        int SwordKey;
        int HelmetKey;
        int ScrapKey;
    };
    // Lower keys come first. In order 0 the helmet leads with -30300 and the other two tie at 0.
    // In order 2 the scrap leads with -1000000, then the sword with 0, then the helmet with
    // 670000. Order 5 is none of the screen's orders and gives 0 throughout, which leaves a list
    // as it came.
    for (const Case& c : {Case{0, 0, -30300, 0}, Case{1, 0, -3300, 0}, Case{2, 0, 1000000 - 300000 - 30000, -1000000},
                          Case{5, 0, 0, 0}}) {
        Inventory.OrderIndex = c.Order;
        EXPECT_EQ(Inventory.OrderBy(*sword), c.SwordKey) << c.Order;
        EXPECT_EQ(Inventory.OrderBy(*helmet), c.HelmetKey) << c.Order;
        EXPECT_EQ(Inventory.OrderBy(*scrap), c.ScrapKey) << c.Order;
    }

    Inventory.OrderIndex = 0;
    std::vector<Ref<IEquipmentItemUIData>> items = {sword, scrap, helmet};
    // Sword and scrap share the key 0, so the sort has to be stable; a plain sort could swap them.
    std::ranges::stable_sort(
        items, [this](const auto& a, const auto& b) { return Inventory.OrderBy(*a) < Inventory.OrderBy(*b); });
    EXPECT_EQ(items, (std::vector<Ref<IEquipmentItemUIData>>{helmet, sword, scrap}));
}

TEST_F(InventoryTest, ThreePressesOfTheSortOrderComeBackToRarity) {
    // The index returns to where it began, for instance 0, 1, 2, 0, so the label below is also the
    // one a new inventory starts with.
    for (int press = 0; press < 3; ++press) {
        Inventory.OrderIndex = (Inventory.OrderIndex + 1) % 3;
    }
    EXPECT_STREQ(InventoryUI::Orders[Inventory.OrderIndex], "equip_ui.sort_by_rarity");
}

TEST_F(InventoryTest, SectionsHoldTitledRowsAndSkipEmptyOnes) {
    // Six swords at four to a row fill one row of 4 and one of 2. The hat and the resource take a
    // title and a row each, which puts the hat's row at index 4 and the resource's at 6.
    Layout.NumberOfCellsPerRow = 4;
    Layout.OtherTitle = "equip_ui.category.other";
    std::vector<Ref<IEquipmentItemUIData>> items = Swords(6);
    const Ref<IEquipmentItemUIData> hat = Item(Helmet, 0);
    items.push_back(hat);
    items.push_back(Resource(3));

    EXPECT_EQ(Layout.SetTo(items, Stats, false), InventoryCurrentItems::ChangeType::Reload);

    ASSERT_EQ(Layout.Cells.size(), 7U);  // Weapons: title and two rows; helmets: title and a row; other: the same.
    EXPECT_TRUE(Layout.Cells[0].IsTitle());
    EXPECT_EQ(Layout.Cells[1].Items.size(), 4U);
    EXPECT_EQ(Layout.Cells[2].Items.size(), 2U);
    EXPECT_TRUE(Layout.Cells[3].IsTitle());
    EXPECT_FALSE(Layout.Cells[6].IsEquipmentItems);
    // The lookup goes by the item's address, which is why the hat is kept in a variable of its
    // own.
    const InventoryCurrentItems::EquipmentInfo* info = Layout.InfoOf(hat.Get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->DataIndex, 4);
    EXPECT_EQ(info->ItemIndex, 0);
    // One entry for each item, the resource included: 6 + 1 + 1.
    EXPECT_EQ(Layout.Equipments.size(), 8U);
}

TEST_F(InventoryTest, OnlyAChangeOfCountsReloadsTheList) {
    // With this default an unchanged layout answers NoChange, so each Reload below comes from a
    // change that was detected.
    Layout.DefaultChangeType = InventoryCurrentItems::ChangeType::NoChange;
    std::vector<Ref<IEquipmentItemUIData>> items = Swords(3);
    EXPECT_EQ(Layout.SetTo(items, Stats, false), InventoryCurrentItems::ChangeType::Reload);
    // The cast holds because Swords makes nothing but EquipmentItem objects; a resource in this
    // place would make it undefined. The rank changes in place and the count stays 3.
    static_cast<EquipmentItem&>(*items[0]).Rank = 4;
    EXPECT_EQ(Layout.SetTo(items, Stats, false), InventoryCurrentItems::ChangeType::NoChange);
    items.push_back(Item(Axe, 0));
    EXPECT_EQ(Layout.SetTo(items, Stats, false), InventoryCurrentItems::ChangeType::Reload);
    // The items are the same four as before, so the flag alone brings about this reload.
    EXPECT_EQ(Layout.SetTo(items, Stats, true), InventoryCurrentItems::ChangeType::Reload);  // One section, no title.
}

TEST_F(InventoryTest, TheBuildMarkWaitsForPartsAndCopiesToReachTheRequiredParts) {
    const Ref<EquipmentItem> parts = Equip().AddEquipment(Sword, 3);
    EXPECT_EQ(Inventory.GetBudgeType(*parts), EquipComponent::EquipBudgeType::None);
    // The wallet's material fills in for missing copies: 3 + 2 reaches the required 5.
    Wallet().AddResource(Material.Get(), 2, "Test");
    EXPECT_EQ(Inventory.GetBudgeType(*parts), EquipComponent::EquipBudgeType::Marker);

    const Ref<EquipmentItem> built = Built(Axe, 0, 0);
    EXPECT_EQ(Inventory.GetBudgeType(*built), EquipComponent::EquipBudgeType::None);
    // An item that is already built gets the arrow for its spare copies, not the build mark.
    built->Copy = 10;
    EXPECT_EQ(Inventory.GetBudgeType(*built), EquipComponent::EquipBudgeType::Arrow);
}

}
}
