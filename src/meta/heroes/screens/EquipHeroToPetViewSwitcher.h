#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace game {

/// Puts the hero in front of the pet or behind it, by the drawing order of the hero's layer.
class EquipHeroToPetViewSwitcher final : public Component {
public:
    Handle<engine::Canvas> Canvas;
    int HeroInFrontSortOrder = 10;
    int HeroInBackSortOrder = -10;

    void HeroToFront();
    void PetToFront();
};

}
