#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <string>

namespace engine {
class Image;
}

namespace game {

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

    void Init(IStageModeComponent& mode);
    IStageModeComponent* Mode() const { return _mode.Get(); }

    void Close() override;
    virtual void RefreshUI();
    virtual void StartLevel();
    void GetTicketByAds();
    void FastComplete();

private:
    void WhenCreated() override;
    void RefreshTime();

    Handle<IStageModeComponent> _mode;
};

}
