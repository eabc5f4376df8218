#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// Added to an object to hear each time that it is deactivated.
class OnDisableEvent final : public Component {
public:
    Event<> OnDisabled;

private:
    void WhenDisabled() override;
};

}
