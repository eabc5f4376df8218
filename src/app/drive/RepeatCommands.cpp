// The command of scripts that proves that a seeded battle repeats.

#include "app/level_run/LevelRun.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/unit/Unit.h"
#include "engine/format/Format.h"
#include "engine/math/Random.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Transform.h"
#include "engine/script/ScriptCommands.h"
#include "engine/storage/Preferences.h"

#include <bit>
#include <cstdio>

namespace game {

namespace {

/// A hash of the exact bits of a series of numbers.
struct Digest {
    std::uint64_t Value = 0;

    void Add(std::uint64_t bits) { Value = (std::rotl(Value, 5) ^ bits) * 0x9E3779B97F4A7C15ull; }
    void Add(float number) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(number)}); }
    bool operator==(const Digest&) const = default;
};

/// The battle at the end of one frame.
struct BattleState {
    int Tick = 0;
    Digest Units;
    Digest Drops;
    std::uint64_t RandomBits = 0;

    std::string ToString() const {
        return Format("step {0}, units {1:X}, drops {2:X}, random {3:X}", Tick, Units.Value, Drops.Value, RandomBits);
    }
    bool operator==(const BattleState&) const = default;
};

using Trace = std::vector<BattleState>;

std::optional<Trace> Recording;

BattleState StateOf(const Battle& battle) {
    BattleState state{.Tick = battle.Tick, .RandomBits = Random::SaveState().Bits};
    for (const Ref<Unit>& unit : battle.Units) {
        state.Units.Add(unit->Transform->Position.X);
        state.Units.Add(unit->Transform->Position.Y);
        state.Units.Add(unit->Health->Health);
    }
    for (const Handle<Drop>& drop : battle.Drops) {
        const Vector3 position = drop ? drop->GetTransform().Position() : Vector3();
        state.Drops.Add(position.X);
        state.Drops.Add(position.Y);
    }
    return state;
}

void RecordBattleState() {
    if (Recording && Battle::Active) {
        Recording->push_back(StateOf(*Battle::Active));
    }
}

/// Starts the game as if for the first time, and runs the command in that level.
Trace Record(Playthrough& play, int level, bool autoplay, const std::vector<ScriptWord>& command) {
    Preferences::DeleteAll();
    play.Start("");
    LevelRun& run = LevelRun::Install();
    run.Autoplay = autoplay;
    run.Play(level);
    Recording.emplace();
    ScriptCommands::Execute(command, play);
    return *std::exchange(Recording, std::nullopt);
}

}

ON_RESET {
    Recording.reset();
}

FRAME_SYSTEM(EndFrame, 0, RecordBattleState);

/// The last state is printed, so that two processes or two builds can be compared as well.
SCRIPT_COMMAND("twice", "[bot] LEVEL COMMAND") {
    const bool autoplay = arguments.Accept("bot");
    const int level = arguments.TakeInteger();
    const std::vector<ScriptWord> command = arguments.TakeRest();
    const Trace first = Record(play, level, autoplay, command);
    const Trace second = Record(play, level, autoplay, command);
    if (first.empty() || first.size() != second.size()) {
        Throw(Format("the runs lasted {0} and {1} frames", first.size(), second.size()));
    }
    const auto [one, other] = std::ranges::mismatch(first, second);
    if (one != first.end()) {
        Throw(Format("the runs part in frame {0}:\n    {1}\n    {2}", one - first.begin(), *one, *other));
    }
    std::puts(Format("level {0}: {1} frames alike, up to {2}", level, first.size(), first.back()).c_str());
}

}
