#pragma once

#include "modes/maze/arena_objects/MazeArenaObject.h"

namespace game {

/// The plain holder of one behaviour: an enemy, a pick-up or a reward on its cell. Gone for good once taken.
class MazeObjectCommon final : public MazeArenaObject, public IMazeInteractable, public IMazePathBlocker {
public:
    Ref<MazeBehaviourCreator> Creator;  ///< Optional.
    Ref<MazeBehaviour> Behaviour;
    Handle<engine::SceneObject> View;

    /// Destroys the behaviour and view it had.
    void SetBehaviourAndView(Ref<MazeBehaviour> behaviour, Handle<engine::SceneObject> view);

    Vector2Int CellPosition() const override { return MazeArenaObject::CellPosition(); }
    bool DestroyIfVisited() const override { return true; }
    void Load() override;
    void OnGameStarted() override;
    Vector3 FlyFxPosition() const override;
    Vector3 QuestArrowPosition() const override;
    void Consume() override;

    Vector3 FacingPosition() const override;
    bool StopAdjacentToObject() const override { return true; }
    bool CanInteract() const override;
    void Interact(MazeInteractionCompleted onCompleted) override;
    int Level() const override;

private:
    void WhenDestroyed() override;
    void DestroyCurrentBehaviour();
};

}
