#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class ChampionsBattleUI;
class PlayerIconUI;
class RewardsPanelUI;
class Text;

/// The popup of a won bracket: the player as champion over the reward. However it closes, it has the bracket screen
/// claim the reward, once.
class ChampionsBattleVictoryUI final : public BehaviourWithPlayerProfile {
public:
    Handle<PlayerIconUI> PlayerIcon;
    Handle<Text> PlayerName;
    Handle<RewardsPanelUI> RewardsPanel;
    Handle<ChampionsBattleUI> Parent;
    bool Claimed = false;

    void Init(Handle<ChampionsBattleUI> parent);
    void TapToClaim();

private:
    void WhenDestroyed() override;
    void Claim();
};

}
