#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;

/// Gives a button one skin while a rewarded ad can be shown and another while none can, checked every second.
class ButtonSkinSwitcherByAds final : public Component {
public:
    Handle<Button> Target;
    int HasAds = -1;
    int NoAds = -1;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void UpdateSkin();
};

}
