#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Names a volume in space. Nothing simulates these: whoever detects an overlap reports it here.
class Collider3D final : public Component {
public:
    /// Tell the listeners on both objects, each of the other collider.
    void ReportEnter(Collider3D& other);
    void ReportExit(Collider3D& other);
};

/// Hears of the overlaps reported for a Collider3D on its object.
class ITrigger3DListener : public virtual Object {
public:
    virtual void WhenTrigger3DEntered(Collider3D& other) {}
    virtual void WhenTrigger3DExited(Collider3D& other) {}
};

}
