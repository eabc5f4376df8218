/*
 * Offers a choice of rewards in place of handing them all out. Creator and spawner share
 * MakeSelectReward, which binds the behaviour to its owner and links the view. Interact only
 * passes the list and two callbacks to MazeRewardChoice, so the object is consumed when the choice
 * calls back, not when the popup is asked for.
 */
#include "modes/maze/arena_objects/MazeSelectRewardBehaviour.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/rewards/IReward.h"
#include "modes/maze/arena_objects/MazeArenaObject.h"
#include "modes/maze/objects/MazeRewardChoice.h"

namespace game {

DESCRIBE(MazeSelectRewardBehaviourCreator, MazeBehaviourCreator) {
    FIELD(View);
    FIELD(Rewards);
}

DESCRIBE(MazeSelectRewardBehaviourSpawner, MazeBehaviourSpawner) {
    FIELD(ViewTemplate);
    FIELD(Rewards);
}

namespace {

MazeBehaviourPair MakeSelectReward(MazeArenaObject& owner, const Handle<engine::SceneObject>& view,
                                   const std::vector<Ref<IReward>>& rewards) {
    const Ref<MazeSelectRewardBehaviour> behaviour = New<MazeSelectRewardBehaviour>();
    behaviour->Owner = Handle<MazeArenaObject>(&owner);
    behaviour->Rewards = rewards;
    LinkInteractionReceiver(owner, view);
    return {behaviour, view};
}

}

void MazeSelectRewardBehaviour::Interact(MazeInteractionCompleted onCompleted) {
    // The callback holds its own reference, which keeps the behaviour alive while the popup is
    // open.
    const Ref<MazeSelectRewardBehaviour> self(this);
    auto consume = [self] {
        // The owner may have gone by the time the player chooses.
        if (self->Owner) {
            self->Owner->Consume();
        }
    };
    MazeRewardChoice::Offer(Rewards, consume, onCompleted);
}

MazeBehaviourPair MazeSelectRewardBehaviourCreator::Create(MazeArenaObject& owner) {
    return MakeSelectReward(owner, View, Rewards);
}

MazeBehaviourPair MazeSelectRewardBehaviourSpawner::Spawn(MazeArenaObject& owner,
                                                          Handle<engine::Transform> parent) const {
    const Handle<engine::Transform> under = parent ? parent : Handle<engine::Transform>(&owner.GetTransform());
    // A new view is made for each spawn, under the owner when no parent is given.
    return MakeSelectReward(owner, engine::Instantiate(ViewTemplate, under), Rewards);
}

}
