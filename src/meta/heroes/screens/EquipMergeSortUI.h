#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;
class Sprite;

}

namespace game {

/// The mark of a merge's sort order: the weakest candidates first, or the strongest.
class EquipMergeSortUI final : public Component {
public:
    Handle<engine::Image> Icon;
    Ref<engine::Sprite> WeakestFirstIcon;    ///< Optional: the icon keeps its look without one.
    Ref<engine::Sprite> StrongestFirstIcon;  ///< Optional.

    void SetTo(bool weakestFirst);
};

}
