/*
 * Plans a move to the point that the context's Retreat picks, and declines when there is no need
 * to flee or no such point.
 */
#include "battle/behaviours/bot/BotV4FleeGoal.h"

#include "battle/behaviours/bot/BotV4Context.h"
#include "battle/behaviours/bot/BotV4Log.h"

namespace game {

bool BotV4FleeGoal::TryPlan(BotV4Context& context) {
    // ForceFlee overrides only the encirclement variant; the crowd variant looks at EnemiesNear
    // alone.
    const bool isNeeded = OnCrowd ? context.EnemiesNear > 0 : context.Surrounded || context.ForceFlee;
    if (!isNeeded) {
        return false;
    }
    const std::optional<Vector2> point = context.Retreat->TryPick(*context.Grid, *context.Danger, context.HeroPos);
    if (!point) {
        return false;
    }
    BotV4Log::Decision("[{0}] pick: point={1:F1} шагов_от_угрозы={2}", Name(), *point, context.Retreat->PointSteps);
    context.PlanMove(BotV4State::Flee, *point, 0);
    return true;
}

}
