// What the tests of the battle and of the game above it include, compiled once.

#include "PrecompiledBattle.h"
#include "PrecompiledTests.h"
