#pragma once

#include "engine/script/Playthrough.h"

namespace game {

/// The real game, without a window, in a battle where the shipped walkers chase a hero who runs in circles and fires
/// four weapons. Nobody can die. Construction plays until the crowd has closed in.
class Horde {
public:
    /// Stands in for the call of Battle::Update in each fixed step, so that a benchmark can work its clock around it.
    using Step = std::function<void()>;

    explicit Horde(int walkers);

    /// One frame with one fixed step, in which `step` must call UpdateBattle.
    void RunFrame(const Step& step, const engine::Callback& draw = {});
    static void UpdateBattle();

    /// Throws when the game has logged an error, or the battle is no longer the one described above.
    void Check();
    /// The walkers' mean distance from the hero.
    static float Spread();
    int Hits() const { return _hits; }

private:
    void StartBattle();
    void ArmHero();
    void SpawnWalkers();
    void SteerHero();

    engine::Playthrough _play;
    int _walkers;
    int _steps = 0;
    int _hits = 0;
};

}
