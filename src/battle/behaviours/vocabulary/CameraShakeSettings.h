#pragma once

#include "core/components/camera/CameraShaker.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

/// A shake of the battle's camera, for the actions and executors that make one.
class CameraShakeSettings : public virtual Object {
public:
    CameraShaker::Force Force = CameraShaker::Force::Small;
    CameraShaker::ShakeParams Params;  ///< Only for the force Custom.

    void Shake() const;
};

}
