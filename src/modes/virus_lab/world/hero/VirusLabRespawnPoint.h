#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace game {

/// Where the hero stands again after a death or a long absence, once the prologue is over.
class VirusLabRespawnPoint final : public Component {
public:
    Vector2 Position() const;
};

}
