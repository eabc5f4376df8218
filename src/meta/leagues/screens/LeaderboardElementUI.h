#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/server_client/services/LeaderboardRequests.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Image;
class SceneObject;
class Sprite;

}

namespace game {

class PlayerIconUI;
class RewardsTooltipShowTooltip;
class Text;

/// One player's row of a ranked list: place or medal, avatar, name and clan, score, and the reward of the place.
/// Tapping it opens the player's card. Rows are recycled, so a late card of the row's former player is dropped.
class LeaderboardElementUI final : public BehaviourWithPlayerProfile {
public:
    using ScoreText = std::function<std::string(int score)>;

    Handle<PlayerIconUI> Avatar;
    Handle<Text> Name;
    Handle<Text> Clan;
    Handle<Text> Score;
    Handle<Text> Place;
    Handle<engine::Image> Medal;
    Handle<engine::Image> Reward;                     ///< Optional.
    Handle<engine::Image> Token;                      ///< Optional.
    Handle<RewardsTooltipShowTooltip> RewardTooltip;  ///< Optional.
    Handle<SceneObject> MePanel;                      ///< Optional.
    std::vector<Ref<engine::Sprite>> MedalSprites;    ///< By 0-based place; places beyond show their number.
    std::vector<Ref<engine::Sprite>> RewardSprites;   ///< By 0-based place, the index clamped.
    LeaderboardRequests::LeaderboardEntry Entry;

    /// Shows the row; without a score text the score is the plain number, without a token icon none is shown.
    void Init(const LeaderboardRequests::LeaderboardEntry& entry, ScoreText scoreText, Ref<engine::Sprite> tokenIcon);
    /// The row was tapped: the player's card opens, seen on a leaderboard.
    void ShowInfo();

    /// The card of an entry's player, opened as seen on a leaderboard; an entry without a player opens nothing.
    static void ShowEntryCard(const LeaderboardRequests::LeaderboardEntry& entry);
    /// Names, clans and texts of other players are drawn as written, never as markup.
    static void ShowPlain(const Handle<Text>& label, const std::string& text);

private:
    void RefreshIdentity();
    void ShowScore(const ScoreText& scoreText, const Ref<engine::Sprite>& tokenIcon);
    void ShowPlace();
    void ShowReward();
    void RefreshCardInBackground();
};

}
