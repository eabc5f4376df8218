/*
 * Turns a roll into one of the animator's four face states. Both the jump and the spin take their
 * face from FaceOf, so they end on the same one for the same result.
 */
#include "meta/events/lucky_board/LuckyBoardDiceItemUI.h"

#include "engine/animation/Animator.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(LuckyBoardDiceItemUI, Component) {
    FIELD(Animator);
}

std::int32_t LuckyBoardDiceItemUI::FaceOf(std::int32_t result) {
    return std::clamp(result, 1, 4);
}

void LuckyBoardDiceItemUI::ShowResult(std::int32_t result) {
    const std::string face = engine::Format("Dice{0}", FaceOf(result));
    Animator->Play(face, engine::Animator::AnyLayer, 1.0f);
    Animator->Update(0);
}

void LuckyBoardDiceItemUI::PlayRotation(std::int32_t result) {
    // The face is set before the spin starts, so the spin already has its landing face.
    Animator->SetInteger("Result", FaceOf(result));
    Animator->Play("DiceRotation", engine::Animator::AnyLayer, 0.0f);
}

}
