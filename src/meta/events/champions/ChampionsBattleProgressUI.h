#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <limits>

namespace engine {
class Slider;
}

namespace game {

class PlayerIconUI;
class Text;

/// The bar at the top of a campaign battle while the player is in the champions bracket: the lead over the current
/// opponent, counting the charge this battle has gathered, with the stage's time left.
class ChampionsBattleProgressUI final : public BehaviourWithPlayerProfile {
public:
    Handle<engine::Slider> ProgressBar;
    Handle<Text> PlayerLeadText;
    Handle<Text> OpponentLeadText;
    Handle<Text> TimerText;
    Handle<SceneObject> Root;
    Handle<PlayerIconUI> PlayerIcon;
    Handle<Text> PlayerName;
    Handle<PlayerIconUI> OpponentIcon;
    Handle<Text> OpponentName;
    int LastOpponentSlot = std::numeric_limits<int>::min();

    /// The bar's value for a lead and the largest difference it shows.
    static float BarValue(int lead, int maxDiff);
    void Refresh();

private:
    void WhenStarted() override;
    void EachFrame() override;
    void BindOpponent();
};

}
