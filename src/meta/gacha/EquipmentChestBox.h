#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

/// The box of an equipment chest: one animated box a rarity, of which only the chest's own shows, and its opening.
class EquipmentChestBox final : public Component {
public:
    std::vector<Handle<engine::Animator>> BoxesByRarity;  ///< Common first; a rarer chest takes the last.
    std::string BoxOpenAnimation = "Open";                ///< The state that the box plays to open.
    float BoxAnimationTime = 1.0f;                        ///< Seconds of real time that the opening lasts.

    /// Shows the box of the rarity and hides the others.
    void SetRarity(game::Rarity rarity);
    /// Plays the opening of the shown box and waits for it to end; nothing without a box.
    Routine OpenBoxAnimated();

    const Handle<engine::Animator>& CurrentBox() const { return _currentBox; }

private:
    Handle<engine::Animator> _currentBox;
};

}
