#pragma once

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Routine.h"

namespace game {

/// A scripted action authored in data. Each Play gives a fresh routine, so one configured action may be played many
/// times; the action itself keeps no run state.
class IEnumeratorPlayAction : public virtual Object {
public:
    virtual Routine Play() const = 0;
};

}
