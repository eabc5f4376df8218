#pragma once

#include "battle/fixture/BattleTest.h"
#include "modes/tower_defence/runtime/TurrholdBattle.h"

#include <string_view>

namespace game {

class PlayerProfile;
class TurrholdConfig;
class TurrholdLauncher;

/// The tower-defence scene over the battle tests' content, with a profile of its own and one arena of one stage.
///
/// The arena is a walled floor from -20 to 20 with one base of 100 health at (0, -10) and one straight lane set from
/// (0, 12) down to the base, three lanes 0.5 apart without jitter. The hero starts at (8, -8), unarmed. The stage's
/// spawn is given by UseStageSpawn before PrepareScene; without it the stage spawns nothing for an hour.
class TurrholdSceneTest : public BattleTest {
protected:
    Ref<TurrholdConfig> Config;
    Ref<PlayerProfile> Player;
    Handle<TurrholdLauncher> Launcher;
    int Finished = 0;  ///< How often the fight's end was announced.
    bool LastVictory = false;
    std::vector<Ref<IReward>> LastRewards;

    TurrholdSceneTest();
    ~TurrholdSceneTest() override;

    void UseStageSpawn(std::string_view json);
    /// Makes the profile, the runtime and the scene at peace, driven as the launcher drives it.
    TurrholdBattle& PrepareScene();
    static TurrholdBattle& Runtime() { return *TurrholdBattle::Active; }
    /// Kills every enemy that stands, as the towers would.
    static void KillEnemies();
};

}
