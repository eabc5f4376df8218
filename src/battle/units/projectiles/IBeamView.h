#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflect/TypeInfo.h"

#include <span>

namespace game {

/// What a beam draws itself through. Points are in the world.
class IBeamView : public virtual Object {
public:
    virtual void Init() = 0;
    virtual void SetBeam(Vector3 start, Vector3 end) = 0;
    virtual void SetBeamChain(std::span<const Vector3> points) = 0;
    virtual void Hide() = 0;
};

}
