#include "modes/maze/arena_objects/MazeViewEnemy.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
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

namespace {

const engine::ShaderProperty UnitWorldPositionId("_UnitWorldPosition");
const engine::ShaderProperty DissolveAmountId("_DissolveAmount");
const engine::ShaderProperty DissolveOffsetId("_DissolveOffset");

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

Routine MazeViewEnemy::PlayDeath() {
    if (!Renderer) {
        co_return;
    }
    engine::Material& material = Renderer->OwnMaterial();
    const Vector3 position = GetTransform().Position();
    material.SetVector(DissolveOffsetId, {engine::Random::Value(), engine::Random::Value(), 0.0f, 0.0f});
    material.SetVector(UnitWorldPositionId, {position.X, position.Y, position.Z, 0.0f});
    float elapsed = 0.0f;
    while (elapsed < DissolveTime) {
        material.SetFloat(DissolveAmountId, elapsed / DissolveTime);
        co_yield NextFrame;
        elapsed += Time::Delta();
    }
    material.SetFloat(DissolveAmountId, 1.0f);
}

}
