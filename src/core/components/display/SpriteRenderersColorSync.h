#pragma once

#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer;

}

namespace game {

/// Gives the colour of its own sprite renderer to those that were active below it when it was created.
class SpriteRenderersColorSync final : public Component {
private:
    void WhenCreated() override;
    void EachLateFrame() override;

    Handle<SpriteRenderer> _rootRenderer;
    std::vector<Handle<SpriteRenderer>> _spriteRenderers;
};

}
