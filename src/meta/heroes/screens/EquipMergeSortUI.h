#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

/// The mark of a merge's sort order.
class EquipMergeSortUI final : public Component {
public:
    Handle<engine::Image> Icon;
};

}
