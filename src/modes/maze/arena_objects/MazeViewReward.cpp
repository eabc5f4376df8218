/*
 * Passes a reward's sprite on to its optional renderer and gives the quest arrow a position, the
 * anchor's if there is one, else the object's own.
 */
#include "modes/maze/arena_objects/MazeViewReward.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

DESCRIBE(MazeViewReward, Component) {
    FIELD(Renderer).Optional();
    FIELD(QuestArrowAnchor).Optional();
}

void MazeViewReward::SetSprite(Ref<engine::Sprite> sprite) {
    if (Renderer) {
        Renderer->Sprite = std::move(sprite);
    }
}

Vector3 MazeViewReward::QuestArrowPosition() const {
    return QuestArrowAnchor ? QuestArrowAnchor->Position() : GetTransform().Position();
}

}
