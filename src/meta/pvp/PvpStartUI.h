#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/server_client/PvpMessages.h"

#include <vector>

namespace game {

class Button;
class PvpOpponentPanelUI;
class Text;

/// The opponent choice: a panel for each opponent the server offers, and a refresh that waits a while between asks.
class PvpStartUI final : public BehaviourWithPlayerProfile {
public:
    std::vector<Handle<PvpOpponentPanelUI>> Opponents;  ///< The first one is the template of further panels.
    Handle<Text> RefreshButtonText;
    Handle<game::Button> RefreshButton;
    int Seconds = 0;

    void Refresh();

private:
    void WhenCreated() override;
    void Request(int timeout);
    void OnOpponents(const PvpOpponentsResponse* reply, bool success);
    void ShowOpponents(const std::vector<PvpOpponentsResponse::Opponent>& opponents);
    void HidePanelsFrom(size_t first);
    void RefreshSeconds();
};

}
