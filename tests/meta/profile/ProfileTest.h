#pragma once

#include "support/EngineTest.h"

namespace game {

/// A clean engine over the game's content, whose game configuration makes new players from its start values.
class ProfileTest : public EngineTest {};

}
