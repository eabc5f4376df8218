#pragma once

#include "engine/render/Drawable.h"

namespace game {

class NavigationMap;

/// Shows a navigation map over the level, for level designers.
class NavigationGizmo final : public Drawable {
public:
    Handle<NavigationMap> Map;

    void Draw(Painter& painter) override;
};

}
