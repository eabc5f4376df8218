/*
 * Tallies what each run of the ladder came to and compares the hero's position with that of the
 * run before. Enough runs in a row without movement count as being stuck, which writes a one-line
 * report of the hero, the grid and the tallies to the log. OnRepick is meant to be called once per
 * run, since each call advances the counters.
 */
#include "battle/behaviours/bot/BotV4Diag.h"

#include "battle/behaviours/bot/BotV4Context.h"
#include "battle/behaviours/bot/BotV4Log.h"
#include "battle/behaviours/bot/BotV4Tune.h"
#include "battle/runtime/core/Battle.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(BotV4Outcome, Move, Hold, Idle);

namespace {

std::string_view RuleText(std::string_view rule) {
    // An empty rule becomes a dash, so a tally key reads "Idle/-" and not "Idle/".
    return rule.empty() ? "-" : rule;
}

}

bool BotV4Diag::OnRepick(const BotV4Context& context, std::string_view rule, BotV4Outcome outcome, int unreachable) {
    ++Repicks;
    Count(_key.assign(EnumName(outcome)).append("/").append(RuleText(rule)));

    // The position is replaced on each call, so drift is measured from the previous run only. The
    // first call has nothing to compare with and never counts as still.
    const std::optional<Vector2> before = std::exchange(LastHeroPos, context.HeroPos);
    const bool isStill = before && Vector2::Distance(*before, context.HeroPos) < BotV4Tune::StuckDrift;
    // Holding is standing still on purpose, so it resets the row just as movement does.
    StillRepicks = isStill && outcome != BotV4Outcome::Hold ? StillRepicks + 1 : 0;
    if (StillRepicks < BotV4Tune::StuckRepicks) {
        return false;
    }
    // Starting again from 0 means that a hero who remains stuck is reported once per StuckRepicks
    // runs, not on each one.
    StillRepicks = 0;
    ++Stucks;
    BotV4Log::Write(Report(context, rule, outcome, unreachable));
    return true;
}

std::string BotV4Diag::Report(const BotV4Context& context, std::string_view rule, BotV4Outcome outcome,
                              int unreachable) const {
    // Battle, Grid and Danger must be set by now: they are used without a check.
    const Battle& battle = *context.Battle;
    const BotV4Grid& grid = *context.Grid;
    const Vector2Int tile = grid.ToTile(context.HeroPos);
    const int steps = context.Danger->StepsAt(tile);

    std::string text;
    text += FormatInvariant("ЗАСТРЯЛ #{0}: t={1:F0}s репиков={2} правило={3}", Stucks, battle.Time, Repicks,
                            RuleText(rule));
    text += FormatInvariant(" исход={0} состояние={1}", outcome, context.State);
    text += FormatInvariant(" герой={0:F1} клетка={1},{2}", context.HeroPos, tile.X, tile.Y);
    text += FormatInvariant(" проходима={0} связна={1}", grid.IsOpen(tile), grid.IsReachable(tile));
    text += FormatInvariant(" врагов={0} рядом={1}", battle.Enemies.size(), context.EnemiesNear);
    text += " шагов_до_угрозы=" + (steps == BotV4Grid::Unreached ? "далеко" : std::to_string(steps));
    text += FormatInvariant(" дропа={0} точек_маршрута={1}", battle.Drops.size(), context.PathBuffer.size());
    text += FormatInvariant(" без_дороги={0}", unreachable);
    return text + " исходы: " + OutcomesText();
}

std::string BotV4Diag::OutcomesText() const {
    std::string text;
    for (const auto& [key, count] : Outcomes) {
        text += text.empty() ? "" : ", ";
        text += FormatInvariant("{0}={1}", key, count);
    }
    return text;
}

}
