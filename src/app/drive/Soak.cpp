/*
 * Plays many battles in a row and fails when the number of live objects differs from the number
 * after the first battle. Each battle takes a random level, random ultimates and skipped waves,
 * and is then steered to a win, a loss or a departure. What is made once and then stays must exist
 * before the first count, so the content is loaded up front and the shared random sources are
 * touched right after the first battle. The random choices made here draw from one seeded
 * generator, so adding or reordering a draw changes every later battle.
 */
#include "app/drive/Soak.h"

#include "app/level_run/LevelRun.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitHealth.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/format/Format.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/script/ScriptCommands.h"

#include <cstdio>

namespace game {

namespace {

// Needs an active battle with a hero; it still answers after the battle is decided.
BattleStats::Results Result() {
    return Battle::Active->Hero->BattleStats->Result;
}

bool IsUndecided() {
    return Result() == BattleStats::Results::None;
}

/// These too are made on first use and then stay. It needs a battle.
void MakeSharedRandomSources() {
    CollectionExtensions::Random();
    const Ref<Unit> stray = Battle::Active->CreateUnit(*Assets::Require<EnemyConfig>("Enemies/Walker"), Vector2::Zero);
    stray->Target = {};
    stray->UpdateDistanceAndDirections();
}

}

/// Most battles follow each other directly, as they do for a player; after every fifth the objects are counted.
SCRIPT_COMMAND("soak", "BATTLES") {
    // The first battle is played whatever the number, since it gives the count that later ones are
    // held against.
    const int battles = arguments.TakeInteger();
    Soak::LoadAllContent();
    Soak soak(Random::NextSeed());
    std::map<Soak::Ending, int> endings;
    ++endings[soak.PlayBattle(play, Soak::Ending::Lost)];
    // Has to come before the count, which leaves the battle that this needs.
    MakeSharedRandomSources();
    const std::size_t afterFirst = Soak::CountLeftovers(play);
    for (int battle = 2; battle <= battles; ++battle) {
        // Battles 2, 3 and 4 give 2, 0 and 1, so the endings take turns; the cast relies on their
        // being numbered 0 to 2.
        ++endings[soak.PlayBattle(play, static_cast<Soak::Ending>(battle % 3))];
        // An uncounted battle reuses the first count and so passes the check. With 12 battles, the
        // counts come after 5, 10 and 12.
        const std::size_t count = battle % 5 == 0 || battle == battles ? Soak::CountLeftovers(play) : afterFirst;
        if (count != afterFirst) {
            Throw(Format("{0} objects exist after battle {1}, and {2} did after the first", count, battle, afterFirst));
        }
    }
    std::puts(Format("{0} won, {1} lost, {2} left; {3} objects remain", endings[Soak::Ending::Won],
                     endings[Soak::Ending::Lost], endings[Soak::Ending::Left], afterFirst)
                  .c_str());
}

Soak::Soak(int seed) : _random(seed) {}

Soak::Ending Soak::PlayBattle(Playthrough& play, Ending wanted) {
    LevelRun& run = LevelRun::Install();
    run.Autoplay = true;
    // The draw runs from 0 to one below the count, while levels are numbered from 1.
    run.Play(_random.NextInt(run.LevelCount()) + 1);
    PlayForAWhile(play, 4.0f);
    GiveUltimates();
    // Up to four waves are skipped, stopping early when no further wave follows.
    for (int skips = _random.NextInt(5); skips > 0 && Battle::Active->Arena->HasNextWave(); --skips) {
        Battle::Active->CheatComplete();
        PlayForAWhile(play, 3.0f);
    }
    PlayForAWhile(play, 12.0f);

    if (wanted == Ending::Won) {
        Win(play);
    } else if (wanted == Ending::Lost) {
        Lose(play);
    } else {
        Leave(play);
    }
    PlayForAWhile(play, 2.0f);
    // The ending is read from the battle, not taken from the wanted one, as the hero may fall
    // before a win is forced.
    if (IsUndecided()) {
        return Ending::Left;
    }
    return Result() == BattleStats::Results::Win ? Ending::Won : Ending::Lost;
}

void Soak::LoadAllContent() {
    for (const AssetSource& source : Assets::Sources()) {
        Assets::LoadAll(source.Type());
    }
    Assets::LoadAll<Asset>();
    for (const std::string& name : Content::List("templates", ".json")) {
        Templates::Load(name);
    }
}

// Leaves the battle for a bare scene before counting, so that the objects of a running battle do
// not add to the number.
std::size_t Soak::CountLeftovers(Playthrough& play) {
    // Long enough for the last sounds to end.
    constexpr float SettleSeconds = 5.0f;
    LevelRun::Leave();
    Scenes::Load("CameraOnly");
    play.RunSeconds(SettleSeconds);
    return Object::LiveCount();
}

void Soak::GiveUltimates() {
    const std::vector<Ref<UltimateBonus>> bonuses = Assets::LoadAll<UltimateBonus>();
    for (int count = _random.NextInt(6); count > 0; --count) {
        UltimateBonus& bonus = *bonuses[_random.NextInt(static_cast<int>(bonuses.size()))];
        // A bonus from another folder uses up its draw without effect, so the hero gets between
        // none and five ultimates.
        if (bonus.AssetPath().starts_with("Ultimates/")) {
            Battle::Active->Hero->Ultimate->ActivateUltimate(bonus, false);
        }
    }
}

void Soak::Win(Playthrough& play) {
    // The limit turns a battle that never ends into a failure instead of an endless loop.
    constexpr int MostWaves = 100;
    for (int wave = 0; wave < MostWaves && IsUndecided(); ++wave) {
        Battle::Active->CheatComplete();
        PlayForAWhile(play, 1.5f);
    }
    if (IsUndecided()) {
        Throw("completing every wave does not end the battle");
    }
}

/// The blow is repeated, as a shield may take one.
void Soak::Lose(Playthrough& play) {
    // Each check strikes first and then looks at the result; an empty text ends the wait.
    play.WaitUntilClear([] {
        UnitHealth& health = *Battle::Active->Hero->Health;
        health.ReceiveDamage({.Value = health.MaxHealth()});
        return IsUndecided() ? "the hero does not fall" : "";
    });
}

/// Half of the time from under the pause screen.
void Soak::Leave(Playthrough& play) {
    // Nothing here ends the battle: it stays undecided, which PlayBattle reports as left, and the
    // next level or count replaces it.
    if (_random.NextInt(2) == 0) {
        ScriptCommands::Execute(SplitScriptLine("key escape"), play);
    }
}

// The time is a random share of the given seconds, so the steps of a battle fall at different
// moments each time.
void Soak::PlayForAWhile(Playthrough& play, float mostSeconds) {
    play.RunSeconds(_random.NextFloat(0.0f, mostSeconds));
}

}
