#pragma once

#include "engine/ui/Graphic.h"

namespace game {

/// An invisible area that catches pointers everywhere except in its holes.
class TouchableFilter final : public Graphic {
public:
    std::vector<Handle<RectTransform>> filterTransform;  ///< The holes.

    bool HitTest(Vector2 screenPoint, Handle<Camera> camera) const override;
};

}
