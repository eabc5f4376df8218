#pragma once

#include "meta/leagues/screens/LeaderboardElementUI.h"

#include <string>

namespace game {

/// How the leaderboard buttons write a score: the short number form, or the localised text with the score as {0}.
LeaderboardElementUI::ScoreText LeaderboardValueToSting(const std::string& scoreLocalization);

}
