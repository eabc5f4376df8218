#pragma once

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Routine.h"

namespace engine {

class Camera;

}

namespace game {

/// Jitters a camera for a while and puts it back exactly where it was. It runs on the battle's routine runner.
class CameraShaker {
public:
    /// The first three index a designer's list of ShakeParams; with Custom the caller brings its own.
    enum class Force { Small = 0, Medium = 1, Hard = 2, Custom = 100 };

    struct ShakeParams {
        float Duration = 0.0f;  ///< Seconds of scaled time.
        float Amount = 0.0f;    ///< The radius of the jitter, in the camera's local units.
    };

    /// Undoes and replaces the shake that is running. Without a camera it takes the main one. Nothing outside a battle.
    static void Shake(float duration, float amount, Handle<Camera> camera = {});
    static Routine ShakeCamera(float duration, float amount, Handle<Camera> camera);
};

}
