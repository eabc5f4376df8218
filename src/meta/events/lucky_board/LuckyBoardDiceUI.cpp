/*
 * Plays one roll on the dice item, as a timed spin with its sound or, when skipped, as a silent
 * jump to the result.
 */
#include "meta/events/lucky_board/LuckyBoardDiceUI.h"

#include "engine/reflect/Describe.h"
#include "meta/events/lucky_board/LuckyBoardDiceItemUI.h"
#include "presentation/audio/SoundFx.h"

namespace game {

DESCRIBE(LuckyBoardDiceUI, Component) {
    FIELD(Dice);
    FIELD(RollSound).Optional();
    FIELD(RotationTime).Optional();
}

void LuckyBoardDiceUI::ShowResult(std::int32_t result) {
    Dice->ShowResult(result);
}

Routine LuckyBoardDiceUI::Roll(std::int32_t result, bool skip) {
    if (skip) {
        ShowResult(result);
        co_return;
    }
    if (RollSound) {
        RollSound->PlaySound();
    }
    Dice->PlayRotation(result);
    // The wait is not tied to the animation, so RotationTime has to match the spin's length.
    co_yield WaitSeconds(RotationTime);
}

}
