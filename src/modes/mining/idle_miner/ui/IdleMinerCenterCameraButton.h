#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class Button;

/// Brings the idle-miner camera back to the workers after the player scrolled away. It fades in while the free
/// camera shows and out while a follow camera does.
class IdleMinerCenterCameraButton final : public Component {
public:
    Handle<game::Button> Button;
    Handle<engine::CanvasGroup> CanvasGroup;

    void OnClick();

private:
    void WhenCreated() override;
    void EachFrame() override;
};

}
