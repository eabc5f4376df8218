#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <string>

namespace game {

class LeaderboardUI;

/// The place of a depth leaderboard, which the mine does not keep: it opens nothing and only logs.
class MiningLeaderboardButtonUI final : public BehaviourWithPlayerProfile {
public:
    Handle<LeaderboardUI> LeadeboardsUI;  ///< Optional.

    void Show();
    /// A depth as a score would show it.
    static std::string LeaderboardValueToSting(std::int64_t value);
};

}
