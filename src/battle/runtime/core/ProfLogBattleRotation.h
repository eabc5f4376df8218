#pragma once

#include "battle/runtime/arena/BattleType.h"

#include <string_view>

namespace game {

/// Gives each real battle, and the menus between two, a profiler log of its own.
namespace ProfLogBattleRotation {

/// Set by a mode that rotates the log itself.
inline bool AutoDisabled = false;

void OnBattleStart(BattleType type, std::string_view landscape);
void Rotate(BattleType type, std::string_view id);
void OnBattleEnd(BattleType type);

}

}
