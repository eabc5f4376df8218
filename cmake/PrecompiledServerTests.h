// What every test file of the game server and the network includes, compiled once.

#include "PrecompiledServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
