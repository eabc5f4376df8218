#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;
class Sprite;

}

namespace game {

/// Swaps one picture of an image for another; a control or an animation of the layout calls Replace.
class ReplaceSpriteInImage final : public Component {
public:
    Handle<engine::Image> Image;
    Ref<Sprite> From;
    Ref<Sprite> To;

    /// Only while the image shows From.
    void Replace();
};

}
