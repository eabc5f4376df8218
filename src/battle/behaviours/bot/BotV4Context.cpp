/*
 * Creates the grid, danger map, planner and retreat that the bot shares, and carries a goal's plan
 * from PlanMove into the request that RequestFor builds.
 */
#include "battle/behaviours/bot/BotV4Context.h"

namespace game {

BotV4Context::BotV4Context()
    : Grid(New<BotV4Grid>()), Danger(New<BotV4Danger>()), Path(New<BotV4Path>()), Retreat(New<BotV4Retreat>()) {
    Path->Bind(*Grid, *Danger);
}

void BotV4Context::PlanMove(BotV4State state, Vector2 target, int safeSteps) {
    State = state;
    Target = target;
    HasTarget = true;
    SafeSteps = safeSteps;
}

BotV4Request BotV4Context::RequestFor(std::string_view rule) const {
    return {rule, State, Target, Origin, HeroPos, SafeSteps};
}

}
