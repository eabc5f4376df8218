#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class Button;
class Text;

/// The survival coins held, with a button to the event's pack; it refreshes whenever a popup closes.
class SurvivalCoinsDisplay final : public RefreshableUI {
public:
    Handle<game::Button> BuyButton;
    Handle<Text> ValueField;

    void Refresh() override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OpenPack();
};

}
