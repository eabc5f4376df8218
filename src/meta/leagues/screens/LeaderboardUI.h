#pragma once

#include "meta/leagues/LeagueComponent.h"
#include "meta/leagues/screens/LeaderboardElementUI.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/server_client/services/LeaderboardRequests.h"

#include <limits>
#include <vector>

namespace engine {
class Image;
}

namespace game {

class LeaderboardEntriesUI;
class LeaderboardHeroUI;
class LeaderboardRewardsUI;
class Text;

/// The league leaderboard popup: the heroes of the top places, the board's other rows with the player's own pinned, the
/// season's time left, the league's badge and the way to its rewards. It shows the cached rows at once and the fresh
/// ones when they come.
class LeaderboardUI final : public BehaviourWithPlayerProfile {
public:
    std::vector<Handle<LeaderboardHeroUI>> HeroUis;  ///< The top places, first to last.
    Handle<LeaderboardEntriesUI> List;               ///< The rows after the top places, and the pinned own row.
    Handle<SceneObject> Rewards;                     ///< The rewards button.
    Handle<LeaderboardRewardsUI> RewardsUI;
    Handle<Text> Header;             ///< Optional.
    Handle<Text> TimerText;          ///< Optional.
    Handle<engine::Image> RankIcon;  ///< Optional.
    Handle<Text> RankText;           ///< Optional.
    Handle<SceneObject> Ban;         ///< Optional: shown while the server holds the player for a cheater.
    Ref<engine::Sprite> TokenIcon;
    Ref<LeaderboardRequests::Leaderboard> PreInitedLeaderboard;
    Ref<LeagueComponent::Leaderboard> Leaderboard;
    int TimerValue = std::numeric_limits<int>::max();
    std::vector<LeaderboardRequests::LeaderboardEntry> LeaderboardEntries;
    std::string LeadearboardName;                   ///< The board shown; late answers of another are dropped.
    LeaderboardElementUI::ScoreText ScoreToString;  ///< None: scores as plain numbers.

    /// A league board of the profile.
    void Init(Ref<LeagueComponent::Leaderboard> leaderboard, LeaderboardElementUI::ScoreText scoreText,
              Ref<engine::Sprite> tokenIcon);
    /// A board fetched elsewhere, shown as given.
    void Init(Ref<LeaderboardRequests::Leaderboard> leaderboard, LeaderboardElementUI::ScoreText scoreText,
              Ref<engine::Sprite> tokenIcon);
    void Refresh();
    void UpdateTimer();
    void ShowRewards();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void Apply(const LeaderboardRequests::Leaderboard& leaderboard);
    LeagueConfig::ILeaderboardSeason* Season() const;
    void ShowRank();
    void ShowHeroes();
};

}
