/*
 * Checks how weapon entries change the hero: the slot a weapon lands in, the numbers that reach
 * its built config, the attack gained from damage per second, and the inputs that change nothing.
 * Every test starts from the fixture's constructor, so the hero begins with one ranged weapon.
 * Tests build entries with Entry, pass them to the static functions of TurrholdHeroEquipment, then
 * read the hero's weapons and stats back.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/weapons/MeleeWeaponConfig.h"
#include "battle/units/weapons/RangedWeaponConfig.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "core/values/IValueGetter.h"
#include "engine/assets/Assets.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "modes/tower_defence/state/TurrholdConfig.h"
#include "modes/tower_defence/state/TurrholdEquipStep.h"
#include "modes/tower_defence/state/TurrholdEquipmentConfig.h"
#include "modes/tower_defence/state/TurrholdHeroEquipment.h"
#include "modes/tower_defence/state/TurrholdWeaponEntry.h"

namespace game {
namespace {

/// A battle whose hero holds the test pistol, with the event's weapons made of the game's own crowbar and revolver.
class TurrholdHeroEquipmentTest : public BattleTest {
protected:
    TurrholdHeroEquipmentTest() {
        StartBattle();
        GivePistol();
    }

    // Leaving out the fire rate passes -1, which counts as not given: the built weapon then keeps
    // its archetype's rate.
    static Ref<TurrholdWeaponEntry> Entry(const std::string& item, float attack, float firerate = -1.0f) {
        Ref<TurrholdWeaponEntry> entry = New<TurrholdWeaponEntry>();
        entry->Equipment = Assets::Require<EquipmentItemConfig>("Equipment/" + item);
        entry->Attack = attack;
        entry->Firerate = firerate;
        return entry;
    }

    /// The hero's weapons by kind, in slot order: "melee" or "ranged".
    static std::vector<std::string> Kinds() {
        std::vector<std::string> kinds;
        for (const Ref<Weapon>& weapon : TheHero().GetWeapons()) {
            // Whatever is not a MeleeWeaponConfig is reported as "ranged", without a check for
            // RangedWeaponConfig.
            kinds.push_back(Cast<MeleeWeaponConfig>(weapon->Config.Get()) ? "melee" : "ranged");
        }
        return kinds;
    }
};

TEST_F(TurrholdHeroEquipmentTest, ABoughtWeaponTakesTheSlotOfItsKindOrGoesAfterTheOthers) {
    const Ref<TurrholdWeaponEntry> revolver = Entry("ChromeRevolver", 30);
    TurrholdHeroEquipment::ReplaceWeaponByType(TheHero(), *revolver, false);
    // Asserted rather than expected, because the next line indexes the first weapon.
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"ranged"})) << "the pistol gave way to the revolver";
    EXPECT_EQ(TheHero().GetWeapons()[0]->Config->CustomDamage->Get(), 30.0f);

    TurrholdHeroEquipment::ReplaceWeaponByType(TheHero(), *Entry("Crowbar", 12), false);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"ranged", "melee"})) << "no melee weapon yet: appended";

    // The same item again with another attack: 45 in place of 30 shows that slot 0 was refilled,
    // while the crowbar stays in slot 1.
    TurrholdHeroEquipment::ReplaceWeaponByType(TheHero(), *Entry("ChromeRevolver", 45), false);
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"ranged", "melee"})) << "one weapon of each kind, in its slot";
    EXPECT_EQ(TheHero().GetWeapons()[0]->Config->CustomDamage->Get(), 45.0f);
}

TEST_F(TurrholdHeroEquipmentTest, AnEntrysFireRateReplacesTheArchetypesOnlyWhenGiven) {
    const Ref<WeaponConfig> own = Entry("ChromeRevolver", 10)->BuildWeaponConfig();
    const Ref<WeaponConfig> archetype = Assets::Require<WeaponConfig>("Weapons/GearGun");
    // Both rates are dereferenced below, so a missing one must end the test here.
    ASSERT_TRUE(own && own->Firerate && archetype->Firerate);
    EXPECT_EQ(own->Firerate->Get(), archetype->Firerate->Get());

    const Ref<TurrholdWeaponEntry> fast = Entry("ChromeRevolver", 10, 2.0f);
    EXPECT_EQ(fast->BuildWeaponConfig()->Firerate->Get(), 2.0f);
    // Firerate divides the attack, like seconds between shots: 10 / 2 = 5. Multiplying would give
    // 20.
    EXPECT_EQ(TurrholdHeroEquipment::GetWeaponDps(fast.Get()), 5.0f);
    EXPECT_EQ(TurrholdHeroEquipment::GetWeaponDps(nullptr), 0.0f);
    EXPECT_EQ(TurrholdHeroEquipment::GetWeaponDps(New<TurrholdWeaponEntry>().Get()), 0.0f) << "no item, no weapon";
}

TEST_F(TurrholdHeroEquipmentTest, TheBoughtWeaponsDamagePerSecondBecomesAttackByTheScale) {
    TurrholdConfig config;
    config.Equipment = New<TurrholdEquipmentConfig>();
    // Read before any call, so the checks hold whatever attack the hero starts with.
    const float attack = TheHero().Stats->Attack;
    config.Equipment->HeroAttackDpsScale = 0.0f;
    TurrholdHeroEquipment::AddHeroAttack(TheHero(), config, 8.0f);
    EXPECT_EQ(TheHero().Stats->Attack, attack) << "a scale of 0 adds nothing";
    config.Equipment->HeroAttackDpsScale = 0.5f;
    // Adds 8 * 0.5 = 4. Both calls act on the same hero, so this sum also relies on the first call
    // having added nothing.
    TurrholdHeroEquipment::AddHeroAttack(TheHero(), config, 8.0f);
    EXPECT_EQ(TheHero().Stats->Attack, attack + 4.0f);
}

TEST_F(TurrholdHeroEquipmentTest, AStepWithoutAWeaponOrAHeroChangesNothing) {
    TurrholdEquipStep empty;
    // Three cases in turn: a step with no weapon, no hero, and no step. The null cases pass by
    // returning normally, and the pistol must still be the only weapon.
    TurrholdHeroEquipment::ApplyEquipStep(&TheHero(), &empty, true);
    TurrholdHeroEquipment::ApplyEquipStep(nullptr, &empty, true);
    TurrholdHeroEquipment::ApplyEquipStep(&TheHero(), nullptr, true);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"ranged"}));
}

}
}
