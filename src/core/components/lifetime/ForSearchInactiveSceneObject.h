#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks an object that can be found by its name even while it is inactive.
class ForSearchInactiveSceneObject final : public Component {
public:
    /// A miss scans the scene anew, at most once a frame.
    static Handle<SceneObject> Find(std::string_view name);
    static void Refresh();
    static void Clear();
};

}
