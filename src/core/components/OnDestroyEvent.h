#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// Added to an object to hear of its end.
class OnDestroyEvent final : public Component {
public:
    Event<> OnDestroyed;

private:
    void WhenDestroyed() override;
};

}
