/*
 * Passes the level text and sprite of an equipment pick-up on to its optional label and renderer,
 * and gives the quest arrow a place to point at.
 */
#include "modes/maze/arena_objects/MazeViewEquip.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(MazeViewEquip, Component) {
    FIELD(LevelLabel).Optional();
    FIELD(Renderer).Optional();
    FIELD(QuestArrowAnchor).Optional();
}

void MazeViewEquip::RefreshLevel(int level) {
    if (LevelLabel) {
        LevelLabel->SetText(Localized("common.level_short", level));
    }
}

void MazeViewEquip::SetSprite(Ref<engine::Sprite> sprite) {
    if (Renderer) {
        Renderer->Sprite = std::move(sprite);
    }
}

Vector3 MazeViewEquip::QuestArrowPosition() const {
    // Without an anchor the arrow falls back to the object's own position.
    return QuestArrowAnchor ? QuestArrowAnchor->Position() : GetTransform().Position();
}

}
