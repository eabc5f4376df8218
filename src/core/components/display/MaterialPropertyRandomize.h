#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Gives each renderer at and below its object a random "_Phase", so that copies of an effect do not pulse in step.
class MaterialPropertyRandomize final : public Component {
private:
    void WhenCreated() override;
};

}
