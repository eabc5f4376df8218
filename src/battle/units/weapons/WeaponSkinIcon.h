#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}

namespace game {

/// Marks a sprite that a weapon's skin replaces.
class WeaponSkinIcon final : public Component {
public:
    Handle<SpriteRenderer> Icon;
    Ref<Sprite> DefaultSprite;  ///< What it showed when it was created.

    void ResetSprite();

private:
    void WhenCreated() override;

    bool _isCreated = false;
};

}
