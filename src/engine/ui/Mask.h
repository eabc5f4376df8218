#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Limits what is drawn and hit below its object to the object's rectangle. Cheaper than a Mask, but always upright.
class RectMask final : public Component {};

/// Limits what is drawn below its object to the opaque pixels of the object's graphic, and hits to its rectangle.
class Mask final : public Component {
public:
    bool ShowGraphic = true;
};

}
