#pragma once

#include "engine/math/Vector2.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Ties a control to an action of the same map.
struct InputBinding {
    std::string Name;  ///< For a part of a composite: "up", "down", "left" or "right".
    /// "<Keyboard>/w", "<Gamepad>/buttonSouth", "<Gamepad>/leftStick", "<Gamepad>/dpad"; "2DVector" for a composite.
    std::string Path;
    std::string Action;
    std::string Processors;  ///< Empty or "NormalizeVector2".
    bool IsComposite = false;
    bool IsPartOfComposite = false;  ///< Belongs to the nearest composite before it.
};

/// Reads the present value of a binding. A button gives (1, 0) while it is held.
using ControlReader = std::function<Vector2()>;

/// One reader for each plain binding and each composite. Throws for an unknown control, part or processor.
std::vector<ControlReader> ResolveBindings(std::span<const InputBinding> bindings);

}
