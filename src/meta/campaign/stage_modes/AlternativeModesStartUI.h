#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <string>

namespace engine {
class Image;
}

namespace game {

class BuyResourceUI;
class Button;
class IStageModeComponent;
class ItemListUI;
class Text;

/// The start popup of every stage mode: its caption, stage, tickets, refill time, rewards and enemy power, with
/// start, a ticket for an advertisement and fast completion.
class AlternativeModesStartUI : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<Text> CaptionText;       ///< Optional.
    Handle<engine::Image> Image;    ///< Optional.
    Handle<ItemListUI> ItemListUI;  ///< Optional.
    Handle<game::Button> StartButton;
    bool StartButtonForceInteractable = false;
    Handle<Text> StartButtonText;
    std::string CantStartMessage;             ///< Optional localisation key.
    Handle<game::Button> AdsStartButton;      ///< Optional.
    Handle<Text> RemainText;                  ///< Optional.
    Handle<game::Button> FastCompleteButton;  ///< Optional.
    Handle<Text> StageText;                   ///< Optional.
    Handle<engine::Image> TicketIcon;         ///< Optional.
    Handle<Text> PowerText;                   ///< Optional.
    Handle<game::Button> BuyTicketsButton;    ///< Optional: shown while no ticket is left and the mode sells them.
    Handle<BuyResourceUI> BuyTicketsPopup;    ///< Optional: the quantity picker that BuyTicketsButton opens.

    void Init(IStageModeComponent& mode);
    IStageModeComponent* Mode() const { return _mode.Get(); }

    void Close() override;
    virtual void RefreshUI();
    virtual void StartLevel();
    void GetTicketByAds();
    void FastComplete();
    /// Opens the quantity picker for the mode's tickets at their price each; buying refreshes this popup.
    void BuyTickets();

private:
    void WhenCreated() override;
    void RefreshTime();
    bool CanBuyTickets() const;

    Handle<IStageModeComponent> _mode;
};

}
