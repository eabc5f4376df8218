#pragma once

#include "engine/script/Playthrough.h"
#include "engine/script/ScriptArguments.h"

namespace game {

/// Reads `[no] NODE`, `NODE PROPERTY OPERATOR VALUE` or `NAME OPERATOR VALUE`. The result says why it does not hold.
engine::Playthrough::Obstacle ParseScriptCondition(engine::ScriptArguments& arguments);

}
