#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class Animator;
}

namespace game {

/// The dice itself: an animator with a face state for each of 1 to 4, a spin that ends on the face its "Result" names.
class LuckyBoardDiceItemUI final : public Component {
public:
    Handle<engine::Animator> Animator;

    /// Jumps to the end of the face of that result; below 1 shows 1, above 4 shows 4.
    void ShowResult(std::int32_t result);
    /// Spins from the start and lands on the face of that result.
    void PlayRotation(std::int32_t result);

    static std::int32_t FaceOf(std::int32_t result);
};

}
