/*
 * Prepares a battle on creation, then arms the hero, adds dummies and changes health on demand.
 * Those calls go through the active battle, so it has to be running first. Hits land on the last
 * unit in the battle's list of enemies, whichever way it got there.
 */
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/reflect/Describe.h"

namespace game {

/// Sets up a quiet battle in which an armed hero can be seen hitting dummies.
class GalleryWeapons final : public Component {
public:
    Ref<BattleConfig> Config;
    Ref<UnitConfig> Dummy;
    std::vector<Ref<WeaponConfig>> Weapons;

    // Adds to what the hero carries rather than clearing it first. The index must lie within
    // Weapons, or at() throws.
    void Arm(int index) { Battle::Active->Hero->AddWeapon(*Weapons.at(index), -1, true); }
    void SpawnDummy(Vector2 position) { Battle::Active->CreateUnit(*Dummy, position); }
    void Hit(float amount) { LastDummy().ReceiveDamage({.Value = amount}); }
    // The amount is passed on unmultiplied; what the crit of 2 does to it is left to
    // ReceiveDamage.
    void HitCritically(float amount) { LastDummy().ReceiveDamage({.Value = amount, .Crit = 2.0f}); }
    void HurtHero(float amount) { Battle::Active->Hero->Health->ReceiveDamage({.Value = amount}); }
    void HealHero(float amount) { Battle::Active->Hero->Health->Heal(amount); }

private:
    // The list must not be empty, so spawn a dummy before the first hit. After a second spawn,
    // hits go to whichever unit is now last.
    static UnitHealth& LastDummy() { return *Battle::Active->Enemies.back()->Health; }

    void WhenCreated() override {
        Battle::SetConfig(Config);
        const auto settings = New<ArenaConfig>();
        settings->BattleType = BattleType::Main;
        settings->Infos = {{.Landscape = "Tests/Flat", .Spawn = "Tests/Quiet"}};
        settings->Scale.Hp = 1.0f;
        BattleLauncher::SetBattleSettings(settings);
    }
};

DESCRIBE(GalleryWeapons, Component) {
    FIELD(Config);
    FIELD(Dummy);
    FIELD(Weapons);
    METHOD(Arm);
    METHOD(SpawnDummy);
    METHOD(Hit);
    METHOD(HitCritically);
    METHOD(HurtHero);
    METHOD(HealHero);
}

}
