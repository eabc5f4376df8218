#pragma once

#include "modes/maze/objects/MazeFirstFamilyObject.h"

namespace engine {
class Label;
class SpriteRenderer;
}

namespace game {

/// An enemy of a level standing on its cell: beaten when the hero's level is at least as high, then it dissolves.
class MazeEnemy final : public MazeFirstFamilyObject {
public:
    int EnemyLevel = 0;                        ///< "Level" in content; the path search reads it through Level().
    Handle<engine::Label> LevelLabel;          ///< Optional.
    Handle<engine::SceneObject> CanBeatBack;   ///< Optional.
    Handle<engine::Transform> HitFxContainer;  ///< Optional.
    Handle<engine::SpriteRenderer> Renderer;   ///< Optional.
    float DissolveTime = 0.5f;                 ///< Seconds.

    std::int32_t Level() const override { return EnemyLevel; }
    void OnGameStarted() override;
    bool CanInteract() const override { return true; }
    void Interact(Completion onCompleted) override;
    void RefreshLevelLabel();

private:
    void WhenDestroyed() override;
    void RefreshCanBeatBack();
    static void OnFightEnded(const Handle<MazeEnemy>& enemy, Vector2Int cell, bool heroWins,
                             const Completion& onCompleted);
    Routine DoDeath();
};

}
