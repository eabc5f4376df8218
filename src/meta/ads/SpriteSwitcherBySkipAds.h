#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;
class Sprite;

}

namespace game {

/// Shows one sprite for a player who watches ads and another for one whose ads are switched off, such as the icon of a
/// button that plays a video.
class SpriteSwitcherBySkipAds final : public Component {
public:
    Handle<engine::Image> Image;  ///< Left out: the image on the same object.
    Ref<engine::Sprite> HasAds;   ///< Left out: the sprite that image has when the switcher is made.
    Ref<engine::Sprite> SkipAds;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
};

}
