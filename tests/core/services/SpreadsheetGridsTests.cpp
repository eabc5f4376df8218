/*
 * Reads a grid of floats from JSON and checks its columns, including the limits of the index.
 */
#include "core/services/SpreadsheetGrids.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Json.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {

namespace {

using SpreadsheetGridsTest = EngineTest;

TEST_F(SpreadsheetGridsTest, AColumnIsItsCellsWrittenBareOrInFullAndAnIndexPastTheEndReadsTheLast) {
    GridFloat grid;
    // A column may be a bare array or an object with Cells. Index 7 then falls back to column 1,
    // the last of two.
    engine::Assets::Read(grid, engine::Json::Parse(R"({ "Columns": [[1, 2.5], { "Cells": [3] }] })"));
    ASSERT_EQ(grid.ColumnsCount(), 2);
    EXPECT_EQ(grid.Column(0), (std::vector<float>{1.0f, 2.5f}));
    EXPECT_EQ(grid.Column(1), std::vector<float>{3.0f});
    EXPECT_EQ(grid.Column(7), std::vector<float>{3.0f});

    GridInt empty;
    EXPECT_TRUE(empty.Column(0).empty());
}

}

}
