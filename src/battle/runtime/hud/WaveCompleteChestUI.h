#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the chest of the popup that ends the last wave.
class WaveCompleteChestUI final : public Component {};

}
