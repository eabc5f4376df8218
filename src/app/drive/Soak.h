#pragma once

#include "core/random/SystemRandom.h"

namespace engine {
class Playthrough;
}

namespace game {

/// Plays battle after battle in one run of the game, each cut short at a random moment, to find what they leave behind.
class Soak {
public:
    enum class Ending { Won, Lost, Left };

    explicit Soak(int seed);

    /// Lets the bot play a random level with random ultimates, from a random wave on. Gives how it really ended.
    Ending PlayBattle(Playthrough& play, Ending wanted);
    /// Leaves the battle for an empty scene, and counts the objects that still exist.
    static std::size_t CountLeftovers(Playthrough& play);
    /// What is loaded stays until a restart, and would pass for a leak if a later battle were the first to load it.
    static void LoadAllContent();

private:
    void GiveUltimates();
    void Win(Playthrough& play);
    void Lose(Playthrough& play);
    void Leave(Playthrough& play);
    void PlayForAWhile(Playthrough& play, float mostSeconds);

    SystemRandom _random;
};

}
