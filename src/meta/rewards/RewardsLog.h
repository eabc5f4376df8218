#pragma once

#include "core/logging/LogModule.h"

namespace game {

/// The wallet and the rewards write to the meta-game's log.
using RewardsLog = Logs::LogModule<Logs::Meta>;

}
