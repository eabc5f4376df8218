#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

/// How a tower-defence fight reacts when a base falls: a close-up on the base, then the loss.
class TurrholdBaseDeathConfig final : public virtual Object {
public:
    float ReactionDuration = 3.0f;  ///< Seconds of battle time between the fall and the end of the fight.
    float CameraOrthoSize = 4.0f;   ///< Orthographic size of the close-up.
    Vector3 CameraOffset;           ///< Framing offset of the close-up.
    float BubbleScale = 1.0f;       ///< Read by nothing.
};

}
