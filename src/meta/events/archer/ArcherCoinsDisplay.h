#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class Button;
class Text;

/// The archer-coin counter, with a button that opens the event's pack; it redraws after any popup closes.
class ArcherCoinsDisplay final : public RefreshableUI {
public:
    Handle<game::Button> BuyButton;
    Handle<Text> ValueField;

    void Refresh() override;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

}
