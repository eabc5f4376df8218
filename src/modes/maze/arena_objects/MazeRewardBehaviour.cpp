/*
 * Gives out the rewards of a cell and shows them in a way that depends on their number. Creator
 * and spawner both end in MakeReward, which copies the reward list into a new behaviour, sets its
 * owner and links the view. Interact collects first, then shows what was received, and consumes
 * the owner last.
 */
#include "modes/maze/arena_objects/MazeRewardBehaviour.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/SetWorldPositionForUI.h"
#include "meta/menu/UI.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "modes/maze/arena_objects/MazeArenaObject.h"
#include "modes/maze/arena_objects/MazeViewReward.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazeRewardBehaviourCreator, MazeBehaviourCreator) {
    FIELD(View);
    FIELD(Rewards);
}

DESCRIBE(MazeRewardBehaviourSpawner, MazeBehaviourSpawner) {
    FIELD(ViewTemplate);
    FIELD(RewardSprite).Optional();
    FIELD(Rewards);
}

namespace {

/// Keeps a "+N" over the place of the world it rose from while the camera moves.
void FollowWorldPosition(const Handle<SceneObject>& effect, Vector3 worldPosition) {
    // There may be no effect to follow, in which case nothing is attached.
    if (!effect) {
        return;
    }
    Handle<SetWorldPositionForUI> follower = effect->GetComponent<SetWorldPositionForUI>();
    // A follower already on the effect is reused, so that two of them do not set its position.
    if (!follower) {
        follower = effect->AddComponent<SetWorldPositionForUI>();
    }
    follower->SetWorldPosition(worldPosition);
}

MazeBehaviourPair MakeReward(MazeArenaObject& owner, const Handle<MazeViewReward>& view,
                             const std::vector<Ref<IReward>>& rewards) {
    const Ref<MazeRewardBehaviour> behaviour = New<MazeRewardBehaviour>();
    behaviour->Owner = Handle<MazeArenaObject>(&owner);
    // The behaviour keeps its own list of references, apart from the creator's or spawner's.
    behaviour->Rewards = rewards;
    const Handle<engine::SceneObject> viewObject =
        view ? Handle<engine::SceneObject>(&view->GetSceneObject()) : Handle<engine::SceneObject>{};
    LinkInteractionReceiver(owner, viewObject);
    return {behaviour, viewObject};
}

}

void MazeRewardBehaviour::Interact(MazeInteractionCompleted onCompleted) {
    MazeComponent& component = Maze::Component();
    // Exactly one reward flies from the object; three open the popup. An empty list takes the
    // popup branch as well, since its size is not 1.
    if (Rewards.size() == 1) {
        const Ref<ReceivedRewards> received = component.CollectRewards(Rewards.front());
        // Read before Consume, while the object still stands on its cell. The same point places
        // the effect and is then followed.
        const Vector3 flyFrom = Owner ? Owner->FlyFxPosition() : Vector3{};
        // The fly effect is built from what was received, not from Rewards, so an empty result
        // shows nothing.
        if (received) {
            const Handle<SceneObject> effect =
                UI::ShowSimpleFlyEffects(received->GetList(), flyFrom, false, true, false);
            FollowWorldPosition(effect, flyFrom);
        }
    } else {
        const Ref<ReceivedRewards> received = component.CollectRewards(Rewards);
        UI::ShowRewards(received.Get(), {}, {}, false, {}, true);
    }
    // The cell is consumed in both branches, whatever the collection returned.
    if (Owner) {
        Owner->Consume();
    }
    onCompleted(true);
}

MazeBehaviourPair MazeRewardBehaviourCreator::Create(MazeArenaObject& owner) {
    return MakeReward(owner, View, Rewards);
}

MazeBehaviourPair MazeRewardBehaviourSpawner::Spawn(MazeArenaObject& owner, Handle<engine::Transform> parent) const {
    const Handle<engine::Transform> under = parent ? parent : Handle<engine::Transform>(&owner.GetTransform());
    const Handle<MazeViewReward> view = engine::Instantiate(ViewTemplate, under);
    // Replaces the template's picture for this one instance; without a RewardSprite the template
    // keeps its own.
    if (RewardSprite) {
        view->SetSprite(RewardSprite);
    }
    return MakeReward(owner, view, Rewards);
}

}
