#pragma once

#include "engine/scene/Component.h"
#include "modes/maze/arena_objects/IMazeQuestArrowSource.h"

namespace engine {
class Label;
class SceneObject;
class Sprite;
class SpriteRenderer;
class Transform;
}

namespace game {

/// The figure of a maze enemy: its level, the mark shown while the hero can beat it, its facing and its dissolve.
class MazeViewEnemy final : public Component, public IMazeQuestArrowSource {
public:
    Handle<engine::Label> LevelLabel;            ///< Optional.
    Handle<engine::SceneObject> CanBeatBack;     ///< Optional; shown while the hero can beat it.
    Handle<engine::SpriteRenderer> Renderer;     ///< Optional.
    Handle<engine::Transform> FacingContainer;   ///< Optional; the sign of its horizontal scale is the facing.
    float DissolveTime = 0.5f;                   ///< Seconds.
    Handle<engine::Transform> HitFxContainer;    ///< Optional.
    Handle<engine::Transform> QuestArrowAnchor;  ///< Optional.

    void RefreshLevel(int level);
    void RefreshCanBeatBack(bool canBeat);
    /// Zero changes nothing.
    void SetFacingDirection(float direction);
    void FlipDirection();
    void SetSprite(Ref<engine::Sprite> sprite);
    Vector3 QuestArrowPosition() const override;
    /// Dissolves the figure over DissolveTime, one step a frame.
    Routine PlayDeath();
};

}
