/*
 * Hands chain settings to the launcher on creation, then offers calls that feed the level-up
 * counter, drop a unit and damage it. Those calls go through the active battle, so they work only
 * once one is running.
 */
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/hero/BattleRollbackChainLevelUps.h"
#include "battle/units/UnitConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

/// Sets up a rollback-chain battle on a tilted floor, and stands in for what would happen in it.
class GalleryHero final : public Component {
public:
    Ref<BattleConfig> Config;
    Ref<UnitConfig> Block;

    void AddEnergy(int amount) { Battle::Active->RollbackChainLevelUps->AddCollected(amount); }
    // Remembers only the latest unit: after a second call, HitBlock no longer reaches the first.
    void SpawnBlock(float x) { _block = Battle::Active->CreateUnit(*Block, {x, 4.0f}); }

    // Needs a SpawnBlock before it, as it finds its target through the handle stored there.
    void HitBlock(float amount) {
        Damage damage;
        damage.Value = amount;
        _block->Health->ReceiveDamage(damage);
    }

private:
    void WhenCreated() override {
        Battle::SetConfig(Config);
        const auto settings = New<ArenaConfig>();
        settings->BattleType = BattleType::Chain;
        settings->Infos = {{.Landscape = "Tests/Tilted", .Spawn = "Tests/Quiet"}};
        settings->Scale.Hp = 1.0f;
        BattleLauncher::SetBattleSettings(settings);
    }

    Handle<Unit> _block;
};

DESCRIBE(GalleryHero, Component) {
    FIELD(Config);
    FIELD(Block);
    METHOD(AddEnergy);
    METHOD(SpawnBlock);
    METHOD(HitBlock);
}

}
