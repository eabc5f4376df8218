#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

/// One hit mark on a sector of the target: the effect of the shot, then the mark that stays.
class RouletteShootingHitUI final : public Component {
public:
    Handle<engine::Image> Mark;
    Handle<SceneObject> Fx;

    /// The effect at once, the mark after that many seconds of scaled time.
    void Show(float markDelay);
    void ShowWithoutFx();
    void Hide();
};

}
