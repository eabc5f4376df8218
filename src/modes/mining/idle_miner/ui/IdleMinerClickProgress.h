#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace game {

/// A tap area of the idle-miner screen: each tap digs the mine a little deeper.
class IdleMinerClickProgress final : public Component, public IPointerClickHandler {
public:
    int DepthPerClick = 1;

    void OnPointerClick(PointerEvent& event) override;
};

}
