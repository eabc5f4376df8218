#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ScrollView;
}

namespace game {

/// Keeps the nearest scroll area above it still while the locker is on.
class InventoryScrollLocker final : public Component {
public:
    Handle<engine::ScrollView> ScrollRect;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}
