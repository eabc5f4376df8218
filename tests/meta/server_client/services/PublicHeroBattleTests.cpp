/*
 * Applies published hero records to the hero of a running battle and checks the resulting stats
 * and weapons. A battle must be started before TheHero() is used, and ApplyToHero reports by its
 * result whether the record was fit for use. The gear comes from the game's own configuration,
 * which is shared, so the fixture puts back the one setting that a test changes.
 */
#include "battle/units/unit/HeroStats.h"
#include "engine/assets/Assets.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/public_hero_fixture/PublicHeroBattleTest.h"
#include "meta/server_client/services/PublicHeroInfo.h"

namespace game {
namespace {

/// A battle over the game's own gear, whose item worn alone may be the catalogue's machete.
class PublicHeroBattles : public GameGearBattleTest {
protected:
    PublicHeroBattles() { _previousAlone = Game::Config()->Equipments->DuplicateIfOne; }
    // The setting lives in the shared game config. Restoring it in the destructor works even when
    // an assertion ends the test early.
    ~PublicHeroBattles() override { Game::Config()->Equipments->DuplicateIfOne = _previousAlone; }

    static Ref<EquipmentItem> Worn(const char* config) {
        const Ref<EquipmentItem> item = EquipmentItem::Make(Assets::Load<EquipmentItemConfig>(config));
        item->Rank = 1;
        item->Slot = 0;
        return item;
    }

private:
    Ref<EquipmentItemConfig> _previousAlone;
};

TEST_F(PublicHeroBattles, APublishedHeroSetsTheBattleHerosStatsAndAPlaceholderIsRefused) {
    StartBattle();
    // A default record has no levels, which is what makes it a placeholder: it is refused and an
    // error is raised.
    PublicHeroInfo placeholder;
    EXPECT_FALSE(placeholder.ApplyToHero(TheHero(), true, false, true));
    EXPECT_TRUE(TakeError("Invalid hero info for battle"));

    PublicHeroInfo published;
    published.Levels = {2, 2, 2};
    published.Health = 450;
    published.Defence = 12;
    // Zero lies below the lowest attack of 1, so applying the record raises it, both in the hero's
    // stats and in the record itself.
    published.Attack = 0;
    EXPECT_TRUE(published.ApplyToHero(TheHero(), true, false, true));
    EXPECT_EQ(TheHero().Stats->Health, 450);
    EXPECT_EQ(TheHero().Stats->Attack, 1) << "a hero always deals some damage";
    EXPECT_EQ(published.Attack, 1) << "and the record keeps the raised value";
}

TEST_F(PublicHeroBattles, TheItemMadeToBeWornAloneArmsTheHeroTwiceOnlyWhenItIsAlone) {
    Game::Config()->Equipments->DuplicateIfOne = Assets::Load<EquipmentItemConfig>("Equipment/Machete");
    struct Case {
        std::vector<const char*> Worn;
        size_t Weapons;
    };
    // The doubling needs both conditions: the machete with nothing beside it gives 2 weapons, a
    // cap beside it brings that down to 1, and a crowbar alone stays at 1 because it is not the
    // chosen item.
    const Case cases[] = {
        {{"Equipment/Machete"}, 2},
        {{"Equipment/Machete", "Equipment/Cap"}, 1},
        {{"Equipment/Crowbar"}, 1},
    };
    for (const Case& test : cases) {
        // A new battle for each case keeps the weapons of the previous one out of the count.
        StartBattle();
        // The hero may hold weapons already, so the cases compare the number added and not the
        // total.
        const size_t before = TheHero().GetWeapons().size();
        PublicHeroInfo published;
        published.Levels = {1, 1, 1, 1, 1, 1};
        for (const char* config : test.Worn) {
            published.Equip.push_back(Worn(config));
        }
        EXPECT_TRUE(published.ApplyToHero(TheHero(), false, false, false));
        EXPECT_EQ(TheHero().GetWeapons().size() - before, test.Weapons)
            << test.Worn.size() << " worn, the first " << test.Worn.front();
    }
}

}
}
