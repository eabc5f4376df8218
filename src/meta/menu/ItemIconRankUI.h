#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;

}

namespace game {

/// One rank star of an item icon, drawn filled to a share.
class ItemIconRankUI final : public Component {
public:
    Handle<Image> Icon;
    Handle<Image> Background;  ///< Optional.
};

}
