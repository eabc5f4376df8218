#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <functional>
#include <string>

namespace game {

class ArenaConfig;
class ArenaFeaturesListUI;
class Button;
class ItemIconUI;
class ItemListUI;
class Text;

/// The popup of a chosen metro node: the row, the enemies' power, the anomaly of its arena, its reward, tickets and
/// start, and from the second row on the last won node's reward again for a ticket.
class MetroNodePopupUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<Text> TitleText;
    Handle<Text> PowerText;
    std::string CantStartMessage;                ///< Optional localisation key.
    Handle<ArenaFeaturesListUI> FeaturesListUI;  ///< Optional.
    Handle<Text> TicketsText;
    Handle<game::Button> StartButton;
    Handle<Text> StartButtonText;
    Handle<ItemListUI> Rewards;                   ///< Optional.
    Handle<ItemIconUI> PreviousReward;            ///< Optional.
    Handle<SceneObject> PreviousDifficultyPanel;  ///< Optional.
    Ref<ArenaConfig> Arena;
    std::function<void()> OnUpdateUI;

    void UpdateUI();
    void OnStartClicked();
    void OnPreviousDifficultyClicked();
    void Close() override;

private:
    void WhenCreated() override;
    void UpdateTickets();
    void UpdatePreviousDifficulty();
    void UpdateStartButton();
    void UpdateTimer();
};

}
