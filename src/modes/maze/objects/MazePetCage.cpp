/*
 * Offers the cage's rewards through the shared choice.
 */
#include "modes/maze/objects/MazePetCage.h"

#include "engine/reflect/Describe.h"
#include "meta/rewards/IReward.h"
#include "modes/maze/objects/MazeRewardChoice.h"

namespace game {

DESCRIBE(MazePetCage, MazeObject) {
    FIELD(Rewards);
}

void MazePetCage::Interact(Completion onCompleted) {
    // The choice may be made after this call has returned, so the callback holds a handle and
    // checks it.
    const Handle<MazePetCage> self(this);
    auto consume = [self] {
        if (self) {
            self->ConsumeObject();
        }
    };
    MazeRewardChoice::Offer(Rewards, consume, onCompleted);
}

}
