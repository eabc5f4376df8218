#pragma once

#include "engine/object/Object.h"

namespace game {

/// A timed part of a cutscene: a spoken line, a camera focus, a tour of doors, a wait. Its cutscene starts it and ticks
/// it from the next frame on until Tick reports that it has finished.
class IVirusLabCutsceneStep : public virtual Object {
public:
    virtual void Start() = 0;
    /// Frame time in seconds; true once the step has finished.
    virtual bool Tick(float deltaTime) = 0;
};

}
