#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the mark that screens show beside a player flagged as a cheater; it has no behaviour of its own.
class CheaterIconUI final : public Component {};

}
