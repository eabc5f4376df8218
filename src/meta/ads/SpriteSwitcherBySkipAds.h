#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;
class Sprite;

}

namespace game {

/// Shows one sprite for a player who watches ads and another for one whose ads are switched off.
class SpriteSwitcherBySkipAds final : public Component {
public:
    Handle<engine::Image> Image;
    Ref<engine::Sprite> HasAds;
    Ref<engine::Sprite> SkipAds;

private:
    void WhenEnabled() override;
};

}
