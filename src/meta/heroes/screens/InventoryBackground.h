#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class ScrollView;
}

namespace game {

/// A backdrop that follows the inventory's scroll: it shrinks from the top as the content moves up, within limits.
class InventoryBackground final : public Component {
public:
    Handle<engine::ScrollView> ScrollRect;
    float MaxOffset = 0.0f;
    float MinOffset = 0.0f;

    void Recompute();

private:
    void OnScrolled(Vector2) { Recompute(); }

    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachLateFrame() override;

    bool _scrollEnabled = false;
};

}
