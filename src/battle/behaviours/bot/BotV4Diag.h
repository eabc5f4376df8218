#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/OrderedMap.h"

namespace game {

class BotV4Context;

/// What a run of the ladder comes to.
enum class BotV4Outcome { Move, Hold, Idle };

/// Counts one bot's outcomes, and notices when the hero gets nowhere.
class BotV4Diag {
public:
    OrderedMap<std::string, int> Outcomes;  ///< By outcome and rule: "Move/Collect".
    std::optional<Vector2> LastHeroPos;
    int StillRepicks = 0;  ///< In a row.
    int Repicks = 0;
    int Stucks = 0;

    void Count(const std::string& key) { ++Outcomes[key]; }
    /// True when the hero is stuck, which is logged. The rule is empty when no goal applied.
    bool OnRepick(const BotV4Context& context, std::string_view rule, BotV4Outcome outcome, int unreachable);
    std::string Report(const BotV4Context& context, std::string_view rule, BotV4Outcome outcome, int unreachable) const;

private:
    std::string OutcomesText() const;

    std::string _key;  ///< Kept for its capacity.
};

}
