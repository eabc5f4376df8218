#pragma once

#include "engine/reflect/TypeInfo.h"

namespace engine {
class SceneObject;
}

namespace game {

class IExecutorContext;

/// Adjusts an object that a script or a wave has just instantiated.
class IModifySceneObject : public virtual Object {
public:
    virtual void Modify(IExecutorContext& context, SceneObject& object) = 0;
};

}
