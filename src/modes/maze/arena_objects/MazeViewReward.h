#pragma once

#include "engine/scene/Component.h"
#include "modes/maze/arena_objects/IMazeQuestArrowSource.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Transform;
}

namespace game {

/// The look of a reward or a quest item lying on a cell.
class MazeViewReward final : public Component, public IMazeQuestArrowSource {
public:
    Handle<engine::SpriteRenderer> Renderer;     ///< Optional.
    Handle<engine::Transform> QuestArrowAnchor;  ///< Optional.

    void SetSprite(Ref<engine::Sprite> sprite);
    Vector3 QuestArrowPosition() const override;
};

}
