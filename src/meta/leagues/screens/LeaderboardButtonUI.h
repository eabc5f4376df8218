#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/server_client/LeaderboardMessages.h"

#include <string>

namespace game {

class LeaderboardUI;

/// Opens the league leaderboard of its type, when the profile keeps one with a name.
class LeaderboardButtonUI final : public BehaviourWithPlayerProfile {
public:
    LeaderboardType Leaderboard{};
    Handle<LeaderboardUI> LeadeboardsUI;
    std::string ScoreLocalization;  ///< A key with the score as {0}; empty: the short number form.

    void Show();
};

}
