#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Object.h"

namespace game {

/// Something that closes a passage of the lab's navigation grid, such as a door. Its nodes form a zone of their own,
/// which agents may enter only while the gate is open.
class IVirusLabNavGate : public virtual Object {
public:
    virtual bool IsNavOpen() const = 0;
    /// An upright box around the gate's navigation area; only x and y count.
    virtual engine::Bounds GetNavBounds() const = 0;
    virtual bool ContainsNavPoint(Vector2 point) const = 0;
};

}
