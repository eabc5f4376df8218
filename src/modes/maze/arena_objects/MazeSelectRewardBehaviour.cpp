#include "modes/maze/arena_objects/MazeSelectRewardBehaviour.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/SelectRewardUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "modes/maze/arena_objects/MazeArenaObject.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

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
    // Nothing to choose from: no popup, so no empty one is left open over the maze.
    if (Rewards.empty()) {
        onCompleted(false);
        return;
    }
    const Handle<SelectRewardUI> popup = UI::ShowPopup(UI::Config().UI.SelectRewardUI);
    if (!popup) {
        onCompleted(false);
        return;
    }
    const Ref<MazeSelectRewardBehaviour> self(this);
    auto onSelect = [self, onCompleted](const Ref<IReward>& reward) {
        const Ref<ReceivedRewards> received = Maze::Component().CollectRewards(reward);
        UI::ShowRewards(received.Get());
        if (self->Owner) {
            self->Owner->Consume();
        }
        onCompleted(true);
    };
    popup->Init(Rewards, Rewards.front(), onSelect, false, [onCompleted] { onCompleted(false); });
}

MazeBehaviourPair MazeSelectRewardBehaviourCreator::Create(MazeArenaObject& owner) {
    return MakeSelectReward(owner, View, Rewards);
}

MazeBehaviourPair MazeSelectRewardBehaviourSpawner::Spawn(MazeArenaObject& owner,
                                                          Handle<engine::Transform> parent) const {
    const Handle<engine::Transform> under = parent ? parent : Handle<engine::Transform>(&owner.GetTransform());
    return MakeSelectReward(owner, engine::Instantiate(ViewTemplate, under), Rewards);
}

}
