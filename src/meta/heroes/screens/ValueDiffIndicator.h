#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace game {

/// A signed change with its arrow: green up, red down, hidden at nothing.
class ValueDiffIndicator final : public Component {
public:
    Handle<Label> Amount;
    Color PositiveColor{0.43f, 0.86f, 0.35f, 1.0f};
    Color NegativeColor{0.94f, 0.31f, 0.24f, 1.0f};
    Handle<SceneObject> ArrowUp;
    Handle<SceneObject> ArrowDown;

    /// A change does not show a hidden indicator again.
    void SetTo(int value);
};

}
