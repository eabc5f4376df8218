/*
 * Collects the reward into the maze, shows what was received at the object's place, then consumes
 * the object and reports success.
 */
#include "modes/maze/objects/MazeReward.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/SetWorldPositionForUI.h"
#include "meta/menu/UI.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazeReward, MazeObject) {
    FIELD(Reward);
}

void MazeReward::Interact(Completion onCompleted) {
    const Ref<ReceivedRewards> received = Maze::Component().CollectRewards(Reward);
    // When nothing was received only the effect is skipped; the object still goes.
    if (received) {
        // Copied before ConsumeObject destroys the object.
        const Vector3 position = GetTransform().Position();
        const Handle<SceneObject> effect = UI::ShowSimpleFlyEffects(received->GetList(), position, false, true, false);
        if (effect) {
            effect->AddComponent<SetWorldPositionForUI>()->SetWorldPosition(position);
        }
    }
    ConsumeObject();
    onCompleted(true);
}

}
