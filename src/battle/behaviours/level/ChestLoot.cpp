/*
 * Runs a won chest from opening to removal. PlayOpening only starts the animation; the repeated
 * UpdateOpening calls add up the time, drop the loot once and destroy the chest.
 */
#include "battle/behaviours/level/ChestLoot.h"

#include "battle/units/effects/Drop.h"
#include "battle/units/effects/IUnitDrop.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace game {

DESCRIBE(ChestLoot) {
    FIELD(Drop);
    FIELD(Animator).Optional();
    FIELD(CollectAnimTime);
    FIELD(DropAnimTime);
}

void ChestLoot::PlayOpening() {
    static const AnimatorId collect = "Collect";
    if (Animator) {
        Animator->SetTrigger(collect);
    }
}

void ChestLoot::UpdateOpening(SceneObject& chest) {
    CollectTime += Time::Delta();
    const bool vanishes = CollectTime > CollectAnimTime;
    // With the defaults 0.2 and 0.5 the chest vanishes first, so the loot falls just past 0.2.
    if (!IsDropped && (vanishes || CollectTime > DropAnimTime)) {
        IsDropped = true;
        // The qualifier is needed because the member Drop hides the class.
        game::Drop::Create(Drop, chest.GetTransform().Position2D());
        OnDrop();
    }
    if (vanishes) {
        Destroy(chest);
    }
}

}
