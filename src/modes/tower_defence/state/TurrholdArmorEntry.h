#pragma once

#include "engine/object/Object.h"

namespace game {

/// The hero's armour in the tower-defence event.
class TurrholdArmorEntry final : public virtual Object {
public:
    float Health = 100.0f;  ///< The hero's maximum health in the event.
};

}
