// What every test file includes, compiled once.

#include "Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
