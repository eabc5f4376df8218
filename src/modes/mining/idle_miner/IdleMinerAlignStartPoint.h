#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace game {

/// For the template's authors: moves the mine's entrance one cell above or below all of the arena's objects. The game
/// never calls it.
class IdleMinerAlignStartPoint final : public Component {
public:
    void AlignToTop();
    void AlignToBottom();
    /// The box around the positions of every object of the arena above; false without an arena or objects.
    bool TryGetBounds(Vector3& center, Vector3& size) const;
};

}
