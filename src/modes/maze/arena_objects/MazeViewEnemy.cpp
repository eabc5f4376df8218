/*
 * Applies what the maze reports about an enemy to the scene objects wired to its figure: level
 * text, beatable mark, facing, sprite and death dissolve. Those parts are optional, so each method
 * tests its handle first and does nothing, or falls back, when it is unset. Facing has no field of
 * its own: it is read from and written to the container's scale.
 */
#include "modes/maze/arena_objects/MazeViewEnemy.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "modes/maze/objects/MazeDissolve.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <cmath>

namespace game {

DESCRIBE(MazeViewEnemy, Component) {
    FIELD(LevelLabel).Optional();
    FIELD(CanBeatBack).Optional();
    FIELD(Renderer).Optional();
    FIELD(FacingContainer).Optional();
    FIELD(DissolveTime);
    FIELD(HitFxContainer).Optional();
    FIELD(QuestArrowAnchor).Optional();
}

void MazeViewEnemy::RefreshLevel(int level) {
    if (LevelLabel) {
        LevelLabel->SetText(Localized("common.level_short", level));
    }
}

void MazeViewEnemy::RefreshCanBeatBack(bool canBeat) {
    if (CanBeatBack) {
        CanBeatBack->SetActive(canBeat);
    }
}

void MazeViewEnemy::SetFacingDirection(float direction) {
    if (!FacingContainer || direction == 0.0f) {
        return;
    }
    Vector3 scale = FacingContainer->LocalScale();
    // Only the sign changes, so the size is kept: a scale of 1.5 with direction -0.2 becomes -1.5.
    scale.X = std::copysign(std::abs(scale.X), direction);
    FacingContainer->SetLocalScale(scale);
}

void MazeViewEnemy::FlipDirection() {
    if (!FacingContainer) {
        return;
    }
    const bool facingRight = FacingContainer->LocalScale().X >= 0.0f;
    SetFacingDirection(facingRight ? -1.0f : 1.0f);
}

void MazeViewEnemy::SetSprite(Ref<engine::Sprite> sprite) {
    if (Renderer) {
        Renderer->Sprite = std::move(sprite);
    }
}

Vector3 MazeViewEnemy::QuestArrowPosition() const {
    return QuestArrowAnchor ? QuestArrowAnchor->Position() : GetTransform().Position();
}

// Without a renderer the routine ends at once, so a caller waiting on it goes straight on.
Routine MazeViewEnemy::PlayDeath() {
    if (!Renderer) {
        co_return;
    }
    co_yield MazeDissolve::Play({Renderer}, GetTransform().Position(), DissolveTime);
}

}
