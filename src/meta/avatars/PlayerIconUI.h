#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>

namespace engine {

class Image;

}

namespace game {

/// Draws a combined avatar number: the picture and its frame. Every screen that shows a player uses it.
class PlayerIconUI : public BehaviourWithPlayerProfile {
public:
    Handle<Image> Icon;
    Handle<Image> Frame;

    /// Shows the picture and frame of the number; nothing changes without an avatar configuration.
    void SetIcon(int32_t number);
};

}
