#pragma once

#include "engine/math/Curve.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/server_client/services/LeaderboardRequests.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class Sprite;
}

namespace game {

class LeaderboardHeroUI;
class ShowHideEffect;
class Text;
enum class LeaderboardType : std::int32_t;

/// The player's place on one league board, as an event's screen shows it, with the heroes of the top places. When the
/// place has changed since the board was last looked at, a tooltip pops up for a while: the player overtook someone,
/// took the first place, or was overtaken.
class LeaderboardPlaceUI final : public BehaviourWithPlayerProfile {
public:
    game::LeaderboardType LeaderboardType{};
    Handle<Text> PlaceText;
    std::vector<Handle<LeaderboardHeroUI>> HeroUis;  ///< Optional: the top places, first to last.
    Handle<engine::CanvasGroup> Tooltip;
    Handle<Text> TooltipText;
    float TooltipShowEffectTime = 0.2f;
    Curve TooltipScaleCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Curve TooltipAlphaCurve = Curve::Constant(0.0f, 1.0f, 1.0f);
    float TooltipVisibleTime = 3.0f;
    std::string OvertookText;
    std::string OvertookFirstText;
    std::string OvertakenText;

    Ref<ShowHideEffect> TooltipShowHide;
    bool ShowTooltip = false;
    bool HideTooltipAfterTime = false;
    float TooltipRemainTime = 0.0f;

    /// Asks for the tooltip when the board's place is not the one last seen.
    void CheckNeedTooltip(const LeagueComponent::Leaderboard& leaderboard);

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void OnTooltipStateChanged();
    void RefreshPlaceText();
    void StepTooltip(float deltaTime);
    void FillHeroes();
    void ShowHeroes(const std::vector<LeaderboardRequests::LeaderboardEntry>& entries);
    Ref<engine::Sprite> HeroesTokenIcon() const;

    Ref<LeagueComponent::Leaderboard> _leaderboard;
};

}
