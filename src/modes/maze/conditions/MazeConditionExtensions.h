#pragma once

#include "engine/object/Ref.h"

namespace game {

class IMazeCondition;

/// How every caller asks a maze condition, so that one left unset never blocks anything.
namespace MazeConditionExtensions {

/// True for no condition, else whether it is met.
bool IsMetOrEmpty(const Ref<IMazeCondition>& condition);

}

}
