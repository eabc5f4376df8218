/*
 * Declares a reward behaviour and its two factories, which differ in where the view comes from:
 * one holds an existing view, the other a template to instantiate.
 */
#pragma once

#include "modes/maze/arena_objects/MazeBehaviour.h"

#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class IReward;
class MazeViewReward;

/// Rewards lying on a cell: one flies from the object, several open the rewards popup.
class MazeRewardBehaviour final : public MazeBehaviour {
public:
    std::vector<Ref<IReward>> Rewards;

    bool CanInteract() const override { return true; }
    void Interact(MazeInteractionCompleted onCompleted) override;
};

// Hands out the same View on each Create, so it suits a single object.
class MazeRewardBehaviourCreator final : public MazeBehaviourCreator {
public:
    Handle<MazeViewReward> View;
    std::vector<Ref<IReward>> Rewards;

    MazeBehaviourPair Create(MazeArenaObject& owner) override;
};

// Spawn is const and makes a new view on each call, so one spawner can serve several objects.
class MazeRewardBehaviourSpawner final : public MazeBehaviourSpawner {
public:
    Handle<MazeViewReward> ViewTemplate;
    Ref<engine::Sprite> RewardSprite;  ///< Optional.
    std::vector<Ref<IReward>> Rewards;

    MazeBehaviourPair Spawn(MazeArenaObject& owner, Handle<engine::Transform> parent) const override;
};

}
