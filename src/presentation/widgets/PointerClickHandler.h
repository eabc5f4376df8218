#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace game {

/// Passes the clicks on its object to a receiver that code chooses.
class PointerClickHandler final : public Component, public IPointerClickHandler {
public:
    Handle<IPointerClickHandler> Handler;

    void OnPointerClick(PointerEvent& event) override;
};

}
