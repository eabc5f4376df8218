#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The mark that a player's card shows while that player is flagged as a cheater; it has no behaviour of its own.
class CheaterIconUI final : public Component {};

}
