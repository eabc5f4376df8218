/*
 * Checks that the breakdown popup's columns agree with the stats the hero really has. Each test
 * arranges items in the profile, calls RecalculateStats and then opens the popup, in that order,
 * so that the labels and Stats() describe the same state. Labels are compared as text, with
 * expected values put through the same formatting.
 */
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "core/extensions/StringExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "meta/heroes/EquipmentFixture.h"
#include "meta/heroes/HeroStatBonuses.h"
#include "meta/heroes/TraitPreset.h"
#include "meta/heroes/screens/HeroEquipmentStatsUI.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"

namespace game {
namespace {

/// The game's breakdown popup over the fixture's catalogue, where both swords carry a default trait of +5 attack.
class StatsBreakdownTest : public EquipmentFixture {
protected:
    StatsBreakdownTest() {
        _catalogue = Game::Config()->Equipments;
        Game::Config()->Equipments = Catalogue;
        IGetCurrentPlayer::SetProfile(Profile);
        // The bonus applies to an item that is worn. One trait with a single star step is shared
        // by both weapons, so a held one can show that its 5 is left out.
        Ref<HeroStatBonuses::AttackAbsoluteIfEquiped> bonus = New<HeroStatBonuses::AttackAbsoluteIfEquiped>();
        bonus->BonusValue = 5;
        Ref<TraitPresetEquip::StatBonus> star = New<TraitPresetEquip::StatBonus>();
        star->Bonus = bonus;
        Ref<TraitPresetEquip> sharp = New<TraitPresetEquip>();
        sharp->ByStars = {star};
        Sword->DefaultTrait = sharp;
        Axe->DefaultTrait = sharp;
    }

    // Popup is empty until a test calls Open, so it is checked before it is destroyed.
    ~StatsBreakdownTest() override {
        if (Popup) {
            Destroy(&Popup->GetSceneObject());
        }
        IGetCurrentPlayer::SetProfile(nullptr);
        Game::Config()->Equipments = _catalogue;
    }

    // Left to the tests and not done in the constructor, because the items and stats have to be
    // ready first.
    void Open() {
        Popup = Instantiate(Templates::Require("Equipment/StatsBreakdown")->GetComponent<HeroEquipmentStatsUI>());
    }

    static std::string TextOf(const Handle<Label>& label) { return label->GetText(); }

    Handle<HeroEquipmentStatsUI> Popup;

private:
    Ref<EquipmentsConfig> _catalogue;
};

TEST_F(StatsBreakdownTest, WornAndHeldItemsFillTheirColumnsAndTheTotalIsTheHerosAttack) {
    const Ref<EquipmentItem> sword = Built(Sword, 1, 0);
    Equip().EquipItem(*sword, 0);
    Built(Axe, 0, 0);     // Held: its own stat counts, its default trait does not.
    Built(Helmet, 0, 0);  // 40.7 health, which the hero holds as 40.
    Equip().RecalculateStats(false);

    Open();
    // The worn column is the sword's own stat plus the trait's 5.
    const float worn = Equip().GetItemStatValue(sword.Get(), false) + 5.0F;
    EXPECT_EQ(TextOf(Popup->Attack.Equiped), StringExtensions::ToCurrenyString(worn));
    // The axe's own 10 alone; with its trait counted this would read 15.
    EXPECT_EQ(TextOf(Popup->Attack.Items), "10");
    EXPECT_EQ(TextOf(Popup->Attack.Pets), "0") << "no pets";
    EXPECT_EQ(TextOf(Popup->Attack.Heroes), "0") << "no heroes";
    EXPECT_EQ(TextOf(Popup->Attack.Total), StringExtensions::ToCurrenyString(Equip().Stats()->Attack));
    EXPECT_EQ(TextOf(Popup->HP.Total), StringExtensions::ToCurrenyString(Equip().Stats()->Health));
    EXPECT_EQ(TextOf(Popup->HP.Total), "40");
}

TEST_F(StatsBreakdownTest, AnOwnedSkinsBonusCountsWithTheItemsSoTheTotalStaysTheHerosAttack) {
    Sword->Skins = {{.AddStatValue = 2}, {.AddStatValue = 7}};
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    // Lists the bought looks by index. The default look at 0 is not listed and its 2 counts all
    // the same, as does the 7 of look 1, although look 0 is the one worn.
    sword->Skins = {1};
    Equip().RecalculateStats(false);

    Open();
    // The sword itself is not worn, so it is counted with the held items and its trait's 5 stays
    // out.
    EXPECT_EQ(TextOf(Popup->Attack.Items), "19") << "its own 10, the default look's 2 and the bought look's 7";
    EXPECT_EQ(TextOf(Popup->Attack.Total), StringExtensions::ToCurrenyString(Equip().Stats()->Attack));
}

}
}
