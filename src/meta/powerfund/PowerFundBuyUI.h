#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Button;
class ItemIconUI;
class ModalWindow;
class Text;

/// The power fund's purchase popup: the gems the fund pays at once and its price.
class PowerFundBuyUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<game::ItemIconUI> ItemIcon;
    Handle<game::Button> BuyButton;
    Handle<Text> BuyButtonText;

    void BuyFund();

private:
    void WhenCreated() override;
};

}
