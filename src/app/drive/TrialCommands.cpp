#include "app/level_run/LevelRun.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "engine/format/Format.h"
#include "engine/math/Random.h"
#include "engine/object/Statics.h"
#include "engine/script/ScriptCommands.h"

#include <cstdio>

namespace game {

namespace {

/// How the attempts of a trial went, in sum.
struct Trial {
    int Wins = 0;
    float WinSeconds = 0.0f;
};

Trial LastTrial;

const BattleStats& Stats() {
    return *Battle::Active->Hero->BattleStats;
}

/// Starts the game anew and plays the level to its result.
void Attempt(Playthrough& play, int level, bool autoplay, std::uint64_t seed) {
    play.Start("");
    Random::SeedRun(seed);
    LevelRun& run = LevelRun::Install();
    run.Autoplay = autoplay;
    run.Play(level);
    play.RunFrames();
    play.WaitUntilClear([seed] {
        const bool isOver = Stats().Result != BattleStats::Results::None;
        return isOver ? std::string() : Format("seed {0} has no result", seed);
    });
}

void Report(int level, bool autoplay, std::uint64_t seed) {
    const BattleStats& stats = Stats();
    const int ultimates = stats.UltimateActivatedFromCollectable + stats.UltimateActivatedFromDrop;
    const std::string line = Format(
        "level {0}, {1}, seed {2}: {3} after {4:F0} s; kills {5}, ultimates {6}, health lost {7:F0}", level,
        autoplay ? "bot" : "still", seed, stats.Result, Battle::Active->Time, stats.Kills, ultimates, stats.HeroDamage);
    std::puts(line.c_str());
}

}

ON_RESET {
    LastTrial = {};
}

/// Plays a level that many times, on the run's seed and those that follow it. Nobody is revived.
SCRIPT_COMMAND("trial", "[still] LEVEL ATTEMPTS") {
    const bool autoplay = !arguments.Accept("still");
    const int level = arguments.TakeInteger();
    const int attempts = arguments.TakeInteger();
    Trial trial;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const std::uint64_t seed = play.Settings().Seed + attempt;
        Attempt(play, level, autoplay, seed);
        Report(level, autoplay, seed);
        if (Stats().Result == BattleStats::Results::Win) {
            ++trial.Wins;
            trial.WinSeconds += Battle::Active->Time;
        }
    }
    LastTrial = trial;
}

SCRIPT_VALUE("trial-wins") {
    return LastTrial.Wins;
}

/// The mean length of the attempts that were won.
SCRIPT_VALUE("trial-seconds") {
    return LastTrial.WinSeconds / static_cast<float>(std::max(LastTrial.Wins, 1));
}

}
