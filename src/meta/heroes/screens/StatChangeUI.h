#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;
class Label;

}

namespace game {

/// One stat before and after a change.
class StatChangeUI final : public Component {
public:
    Handle<engine::Image> Icon;
    Handle<Label> From;
    Handle<Label> To;
};

}
