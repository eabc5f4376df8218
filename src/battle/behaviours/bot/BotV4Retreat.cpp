/*
 * Picks a place to flee to and holds on to it between plans. TryPick returns the stored point
 * while the hero is still outside ArriveRadius, and otherwise has TryChoose scan the tiles around
 * the hero. OnPlanCommitted drops the point when another kind of plan is carried out, so the next
 * pick starts afresh.
 */
#include "battle/behaviours/bot/BotV4Retreat.h"

#include "battle/behaviours/bot/BotV4Danger.h"
#include "battle/behaviours/bot/BotV4Tune.h"
#include "engine/math/Math.h"

namespace game {

int BotV4Retreat::Score(const BotV4Danger& danger, Vector2Int tile) {
    // With DangerWaveSteps at 10 the cap is 11, so all farther tiles tie and distance decides
    // between them.
    return std::min(danger.StepsAt(tile), BotV4Tune::DangerWaveSteps + 1);
}

std::optional<Vector2> BotV4Retreat::TryPick(const BotV4Grid& grid, const BotV4Danger& danger, Vector2 heroPosition) {
    Kept = HasPoint && (Point - heroPosition).SqrMagnitude() > ArriveRadius * ArriveRadius;
    if (Kept) {
        return Point;
    }
    const std::optional<Vector2> choice = TryChoose(grid, danger, heroPosition);
    HasPoint = choice.has_value();
    // Without a choice Point is only a filler, since HasPoint is false and the next call chooses
    // again.
    Point = choice.value_or(heroPosition);
    return choice;
}

std::optional<Vector2> BotV4Retreat::TryChoose(const BotV4Grid& grid, const BotV4Danger& danger, Vector2 heroPosition) {
    PointSteps = 0;
    if (danger.SourceCount() == 0) {
        return std::nullopt;
    }
    const Vector2Int heroTile = grid.ToTile(heroPosition);
    const int heroScore = Score(danger, heroTile);
    std::optional<Vector2> best;
    float bestSqr = Math::Infinity;
    for (int i = -WindowRadius; i <= WindowRadius; ++i) {
        for (int j = -WindowRadius; j <= WindowRadius; ++j) {
            const Vector2Int tile = heroTile + Vector2Int{i, j};
            const int score = Score(danger, tile);
            // Only tiles strictly safer than the hero's own pass, and the grid is asked last.
            if (score <= heroScore || score < PointSteps || !grid.IsStandable(tile)) {
                continue;
            }
            const Vector2 point = grid.ToWorld(tile);
            const float sqr = (point - heroPosition).SqrMagnitude();
            const bool isInSight = sqr <= BotV4Tune::AttentionDistance * BotV4Tune::AttentionDistance;
            // Safety comes before distance: a tile of score 7 at 5 units beats one of score 6 at 1
            // unit. Among equal scores the nearer wins.
            if (isInSight && (score > PointSteps || sqr < bestSqr)) {
                PointSteps = score;
                bestSqr = sqr;
                best = point;
            }
        }
    }
    return best;
}

void BotV4Retreat::OnPlanCommitted(bool isRetreat) {
    if (!isRetreat) {
        Release();
    }
}

}
