#pragma once

#include "engine/scene/Routine.h"
#include "modes/maze/arena_objects/MazeBehaviour.h"

#include <utility>

namespace engine {
class Sprite;
}

namespace game {

class MazeViewEnemy;

/// An enemy of a level: the hero beats it when his level is at least as high, and gains levels for it.
class MazeEnemyBehaviour final : public MazeBehaviour {
public:
    int Level = 0;
    Handle<MazeViewEnemy> View;

    void OnGameStarted() override;
    void Dispose() override;
    int PathBlockerLevel() const override { return Level; }
    bool CanInteract() const override { return true; }
    void Interact(MazeInteractionCompleted onCompleted) override;
    /// The titan's traps lower it; the label and the can-beat mark follow.
    void SetLevel(int level);
    void AttachView(Handle<MazeViewEnemy> view) { View = view; }

private:
    void RefreshCanBeatBack();
    /// Waits for the dissolve, then consumes the owner, reports the kill and releases the hero.
    Routine DoDeathThenConsume(MazeInteractionCompleted onCompleted);
    void FinishDeath(const MazeInteractionCompleted& onCompleted);
};

/// Makes an enemy on a figure that stands in the scene.
class MazeEnemyBehaviourCreator final : public MazeBehaviourCreator {
public:
    Handle<MazeViewEnemy> View;
    int Level = 0;

    std::pair<Ref<MazeEnemyBehaviour>, Handle<MazeViewEnemy>> CreateEnemy(MazeArenaObject& owner);
    MazeBehaviourPair Create(MazeArenaObject& owner) override;
    void Flip();
    void RefreshLevelLabel();
};

/// Makes an enemy on a new copy of a figure.
class MazeEnemyBehaviourSpawner final : public MazeBehaviourSpawner {
public:
    Handle<MazeViewEnemy> ViewTemplate;
    Ref<engine::Sprite> EnemySprite;  ///< Optional.
    bool FacingLeft = false;
    int Level = 0;

    MazeBehaviourPair Spawn(MazeArenaObject& owner, Handle<engine::Transform> parent) const override;
};

}
