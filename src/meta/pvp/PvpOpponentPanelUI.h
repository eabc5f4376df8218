#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/server_client/PvpMessages.h"

#include <vector>

namespace game {

class PlayerIconUI;
class PublicPlayerInfo;
class Text;

/// One offered opponent: who, their place, points and power, and what a win or a loss would bring.
class PvpOpponentPanelUI final : public BehaviourWithPlayerProfile {
public:
    Handle<PlayerIconUI> Icon;
    Handle<Text> Name;
    Handle<Text> Points;
    Handle<Text> WinPoints;
    Handle<Text> LosePoints;
    Handle<Text> Power;
    Handle<Text> Place;
    std::vector<Handle<SceneObject>> OpponentObjects;  ///< Shown unless the opponent is the player.
    PvpOpponentsResponse::Opponent Opponent;

    void Init(const PvpOpponentsResponse::Opponent& opponent);
    void ShowInfo();
    void StartBattle();

private:
    void UpdateInfo(const Ref<PublicPlayerInfo>& info);
};

}
