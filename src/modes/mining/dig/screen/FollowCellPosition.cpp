/*
 * Moves its object each frame to the world position that the level scroller gives for the effect's
 * cell.
 */
#include "modes/mining/dig/screen/FollowCellPosition.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "modes/mining/dig/screen/LevelScrollerUI.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"
#include "modes/mining/dig/screen/MiningEffect.h"

namespace game {

DESCRIBE(FollowCellPosition, Component) {
    FIELD(Effect).Optional();
}

void FollowCellPosition::WhenCreated() {
    if (!Effect) {
        Effect = GetComponent<MiningEffect>();
    }
}

void FollowCellPosition::EachFrame() {
    // Until the effect has its dependencies there is no scroller to ask, so the object stays where
    // it was placed.
    if (!Effect || !Effect->Dependencies()) {
        return;
    }
    const Vector3 position = Effect->Dependencies()->LevelScrollerUI->GetCellUIWorldPosition(Effect->CellPosition());
    GetTransform().SetPosition(position);
}

}
