#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

/// The badge of the equipment tab: something to wear, to build, or to raise.
class EquipTabButton final : public RefreshableUI {
public:
    Handle<SceneObject> Notification;

    void Refresh() override;
};

}
