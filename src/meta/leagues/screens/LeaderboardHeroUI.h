#pragma once

#include "meta/leagues/screens/LeaderboardElementUI.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/server_client/services/LeaderboardRequests.h"

namespace engine {
class Image;
class Sprite;
}

namespace game {

class Button;
class HeroViewForUI;
class PublicHeroInfo;
class Text;

/// One of the top places of a ranked list, shown as the player's hero in its worn items with the name and score
/// below. The hero is redrawn whenever a fresher copy of it arrives; tapping the info button opens the player's card.
class LeaderboardHeroUI final : public BehaviourWithPlayerProfile {
public:
    Handle<HeroViewForUI> HeroView;
    Handle<Text> Name;
    Handle<Text> Score;
    Handle<engine::Image> Token;          ///< Optional.
    Handle<game::Button> ShowInfoButton;  ///< Optional.
    LeaderboardRequests::LeaderboardEntry Entry;
    Ref<PublicHeroInfo> HeroInfo;

    /// Shows the entry; without a score text the score is the plain number, without a token icon none is shown.
    void Init(const LeaderboardRequests::LeaderboardEntry& entry, const LeaderboardElementUI::ScoreText& scoreText,
              const Ref<engine::Sprite>& tokenIcon);
    /// The player's card opens, seen on a leaderboard.
    void ShowInfo();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void RefreshName();
    void RefreshCardInBackground();
    void WatchHero();
    void StopWatchingHero();
    void RefreshHero(const Ref<PublicHeroInfo>& hero);
    void ShowScore(const LeaderboardElementUI::ScoreText& scoreText, const Ref<engine::Sprite>& tokenIcon);
};

}
