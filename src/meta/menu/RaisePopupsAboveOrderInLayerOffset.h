#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Canvas;

}

namespace game {

/// On a canvas that sorts above the usual popups: lifts each popup shown meanwhile to just above this canvas.
class RaisePopupsAboveOrderInLayerOffset final : public Component {
public:
    /// The canvas of its own object, taken when it is created.
    Handle<engine::Canvas> Canvas;

    void RaiseActivePopup();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}
