#pragma once

#include "battle/behaviours/bot/IBotV4Goal.h"
#include "engine/math/Vector2.h"

#include <optional>
#include <vector>

namespace game {

class Drop;

/// Fetches the most useful drop that lies in safety: magnets, then health, then what a level goal asks for, then the
/// rest. Currency is left where it lies.
class BotV4LootGoal final : public IBotV4Goal {
public:
    struct Candidate {
        Vector2 Position;
        int Tier = 0;  ///< Lower is better.
    };

    /// Why the drops of one run were passed over.
    struct Refusals {
        int FarOff = 0;
        int Worse = 0;
        int InArea = 0;
        int NoApproach = 0;
        int Dangerous = 0;
        int OutOfRange = 0;
        int NearestFar = std::numeric_limits<int>::max();  ///< Steps.

        std::string ToString() const;
    };

    static constexpr int IgnoredTier = -1;
    static constexpr int MagnetTier = 0;
    static constexpr int HealthTier = 1;
    static constexpr int GoalTier = 2;  ///< Fetched from any distance.
    static constexpr int PlainTier = 3;
    static constexpr float MaxApproachOffset = 5.0f;

    std::vector<Candidate> Candidates;
    int PickedTier = 0;

    static int TierOf(const BotV4Context& context, const Drop& drop);

    std::string_view Name() const override { return "Collect"; }
    bool TryPlan(BotV4Context& context) override;
    /// Plans for the best of the Candidates.
    bool TryTake(BotV4Context& context);

private:
    struct Pick {
        Vector2 Approach;
        int Tier = 0;
        int Steps = 0;
    };

    std::optional<Pick> FindBest(const BotV4Context& context, Refusals& refusals) const;
};

}
