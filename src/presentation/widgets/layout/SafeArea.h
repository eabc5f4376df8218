#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Canvas;

}

namespace game {

/// Keeps a panel clear of notches and system bars, also when the screen changes.
class SafeArea final : public Component {
public:
    enum class IgnoreArea {
        None,
        Up,    ///< The top and right edges stay as authored.
        Down,  ///< The bottom and left edges stay as authored.
    };

    Handle<engine::Canvas> Canvas;  ///< By default, the nearest at or above it.
    Handle<RectTransform> SafeAreaTransform;
    IgnoreArea Ignore = IgnoreArea::None;

    void RefreshSafeArea();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

}
