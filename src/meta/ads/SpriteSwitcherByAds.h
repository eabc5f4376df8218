#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;
class Sprite;

}

namespace game {

/// Shows one sprite while a rewarded ad can be shown and another while none can.
class SpriteSwitcherByAds final : public Component {
public:
    Handle<engine::Image> Image;
    Ref<engine::Sprite> HasAds;
    Ref<engine::Sprite> NoAds;

private:
    void WhenEnabled() override;
};

}
