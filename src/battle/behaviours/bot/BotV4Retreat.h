#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Object.h"

#include <optional>

namespace game {

class BotV4Danger;
class BotV4Grid;

/// Chooses the point that the hero flees to, and sticks to it until the hero is there.
class BotV4Retreat final : public virtual Object {
public:
    static constexpr int WindowRadius = 20;  ///< Tiles.
    static constexpr float ArriveRadius = 1.5f;

    bool HasPoint = false;
    Vector2 Point;
    bool Kept = false;   ///< The last pick gave the point of the one before.
    int PointSteps = 0;  ///< The score of the last choice.

    /// Steps from danger; one more than danger spreads for a tile that it does not reach.
    static int Score(const BotV4Danger& danger, Vector2Int tile);

    std::optional<Vector2> TryPick(const BotV4Grid& grid, const BotV4Danger& danger, Vector2 heroPosition);
    /// The nearest of the safest tiles around, if they are safer than the hero's own.
    std::optional<Vector2> TryChoose(const BotV4Grid& grid, const BotV4Danger& danger, Vector2 heroPosition);
    void Release() { HasPoint = false; }
    void OnPlanCommitted(bool isRetreat);
};

}
