#pragma once

#include "engine/scene/Component.h"
#include "modes/maze/arena_objects/IMazeQuestArrowSource.h"

namespace engine {
class Label;
class Sprite;
class SpriteRenderer;
class Transform;
}

namespace game {

/// The look of an equipment pick-up with the levels it gives.
class MazeViewEquip final : public Component, public IMazeQuestArrowSource {
public:
    Handle<engine::Label> LevelLabel;            ///< Optional.
    Handle<engine::SpriteRenderer> Renderer;     ///< Optional.
    Handle<engine::Transform> QuestArrowAnchor;  ///< Optional.

    void RefreshLevel(int level);
    void SetSprite(Ref<engine::Sprite> sprite);
    Vector3 QuestArrowPosition() const override;
};

}
