/*
 * Moves the clock before processing, so actions falling due within this step run now.
 */
#include "modes/mining/dig/AnimatedActionsPlayer.h"

namespace game {

void AnimatedActionsPlayer::Update(float deltaSeconds) {
    _time += deltaSeconds;
    ProcessActions();
}

}
