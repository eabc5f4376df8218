#pragma once

#include "engine/object/OrderedMap.h"
#include "engine/physics/Collider3D.h"

#include <functional>

namespace game {

/// Sits on an object that is inside 3D triggers, and gives their observers the exit that nobody else would report
/// when the object is deactivated or destroyed.
class ReliableOnTriggerExit final : public Component {
public:
    using OnTriggerExitDelegate = std::function<void(Collider3D&)>;

    /// An observer calls these from its own enter and exit. It has one entry an object: that of the later collider.
    static void NotifyTriggerEnter(Collider3D& other, Component& caller, OnTriggerExitDelegate onTriggerExit);
    static void NotifyTriggerExit(Handle<Collider3D> other, Component& caller);

protected:
    void WhenDisabled() override;

private:
    struct ColliderWithAction {
        Ref<Collider3D> Collider;  ///< Kept, as it may be destroyed before its object.
        OnTriggerExitDelegate Action;
    };

    bool _ignoreOnTriggerExit = false;
    OrderedMap<Handle<Component>, ColliderWithAction> _waitingForOnTriggerExit;
};

}
