#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// A motion that the view of a unit halts and resumes together with the unit.
class IPauseableAnimation : public virtual Object {
public:
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}
