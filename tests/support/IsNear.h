#pragma once

#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

namespace engine {

/// For EXPECT_TRUE: whether two points lie within the tolerance of each other. A failure gives both.
testing::AssertionResult IsNear(Vector2 actual, Vector2 expected, float tolerance = 0.01f);

}
