#pragma once

#include "modes/maze/arena_objects/MazeBehaviour.h"

#include <vector>

namespace game {

class IReward;

/// A choice of rewards: the player picks one in a popup; closing it without a choice leaves the object.
class MazeSelectRewardBehaviour final : public MazeBehaviour {
public:
    std::vector<Ref<IReward>> Rewards;

    bool CanInteract() const override { return true; }
    void Interact(MazeInteractionCompleted onCompleted) override;
};

class MazeSelectRewardBehaviourCreator final : public MazeBehaviourCreator {
public:
    Handle<engine::SceneObject> View;
    std::vector<Ref<IReward>> Rewards;

    MazeBehaviourPair Create(MazeArenaObject& owner) override;
};

class MazeSelectRewardBehaviourSpawner final : public MazeBehaviourSpawner {
public:
    Handle<engine::SceneObject> ViewTemplate;
    std::vector<Ref<IReward>> Rewards;

    MazeBehaviourPair Spawn(MazeArenaObject& owner, Handle<engine::Transform> parent) const override;
};

}
