#pragma once

#include "engine/math/Curve.h"
#include "modes/maze/arena_objects/MazeLootHolder.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace game {

class MazeEnemyBehaviour;
class MazeEnemyBehaviourCreator;
class MazeObjectButton;
class MazeViewEnemy;

/// A strong enemy guarding loot, weakened by the fire trap of its buttons: each press lowers its level to the next
/// entry of LevelsAfterPress. The level is never saved; it is derived from the pressed buttons each time.
class MazeObjectTitan final : public MazeLootHolder {
public:
    std::vector<Handle<MazeObjectButton>> Buttons;
    std::vector<int> LevelsAfterPress;  ///< Entry k: the level after k + 1 presses.
    Ref<MazeEnemyBehaviourCreator> EnemyCreator;
    Ref<MazeBehaviourSpawner> Loot;                ///< Optional.
    Handle<engine::Transform> SpawnParent;         ///< Optional.
    Handle<engine::Transform> LookAt;              ///< Optional: the titan itself.
    Handle<engine::ParticleSystem> FireParticles;  ///< Optional.
    Handle<engine::SceneObject> HitFxTemplate;     ///< Optional.
    float FireActiveDuration = 1.2f;               ///< Seconds, as are the two below.
    float CameraPanDuration = 0.6f;
    float BeforeFireDelay = 0.4f;
    engine::Curve PanCurve = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    Ref<MazeEnemyBehaviour> EnemyBehaviour;
    Handle<MazeViewEnemy> EnemyView;
    bool IsRunningCinematic = false;

    bool IsRevealed() const { return IsStashRevealed(); }
    bool IsConsumed() const { return IsCellVisited(); }
    int PressedCount() const;
    int CurrentLevel() const;

    void OnGameStarted() override;
    Vector3 QuestArrowPosition() const override;
    void Consume() override;
    bool CanInteract() const override;
    void Interact(Completion onCompleted) override;
    int Level() const override { return IsRevealed() ? 0 : CurrentLevel(); }

private:
    void WhenDestroyed() override;
    void SpawnEnemy();
    void DespawnEnemy();
    void SpawnTitanLoot();
    void OnButtonPressed();
    Routine DoFireTrapCinematic();
};

}
