#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <cstdint>

namespace game {

class LuckyBoardDiceItemUI;
class SoundFx;

/// The dice beside the roll button: shows the last result, or spins to a new one.
class LuckyBoardDiceUI final : public Component {
public:
    Handle<LuckyBoardDiceItemUI> Dice;
    Handle<SoundFx> RollSound;  ///< Optional.
    float RotationTime = 0.8f;  ///< Seconds the spin lasts.

    void ShowResult(std::int32_t result);
    /// Spins for RotationTime and lands on the result; with skip, shows it at once.
    Routine Roll(std::int32_t result, bool skip);
};

}
