/*
 * Tests the migration of stored records, from text to text, up to save version 3. Old records go
 * through the steps they still lack, a current one passes as it is, and a record whose shape does
 * not fit its version makes the patcher throw.
 */
#include "engine/reflect/Json.h"
#include "meta/profile/PlayerProfilePatcher.h"

#include <gtest/gtest.h>

namespace game {
namespace {

Json Patched(std::string_view json) {
    return Json::Parse(PlayerProfilePatcher::PatchSerializedProfile(json));
}

constexpr std::string_view VersionOneRecord = R"({
    "SaveVersion": 1,
    "Mining": { "Chunks": [{ "Cells": [{ "Type": 2, "Health": 5, "IsUnlocked": true, "ItemId": 9, "BackId": "rock",
                                         "BackIndex": { "x": 3, "y": 4 } }] }] } })";

TEST(PlayerProfilePatcherTest, AVersionOneCellIsPackedIntoItsTwoArrays) {
    const Json record = Patched(VersionOneRecord);
    const Json& cell = record["Mining"]["Chunks"].At(0)["Cells"].At(0);
    // A takes the numbers in a fixed order: Type 2, Health 5, IsUnlocked as 1, ItemId 9, then x 3
    // and y 4 of BackIndex. The text of BackId goes to B, and the old names must be gone.
    EXPECT_EQ(cell["A"], Json::MakeArray({2, 5, 1, 9, 3, 4}));
    EXPECT_EQ(cell["B"], Json("rock"));
    EXPECT_EQ(cell.Keys(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(record["SaveVersion"], Json(3));
    // A version 1 record gets the change of version 2 as well, so one call brings it all the way
    // to 3.
    EXPECT_EQ(record["Preference"]["IntKey"], Json::MakeArray({"ChestFirstRewards_GachaGoldSafe"}));
}

TEST(PlayerProfilePatcherTest, VersionTwoGainsTheGoldSafeMarkOnce) {
    // This record has no integer lists at all, so both must be created, while the text keys beside
    // them stay.
    const Json fresh = Patched(R"({ "SaveVersion": 2, "Preference": { "StringKey": ["a"] } })");
    EXPECT_EQ(fresh["Preference"]["IntKey"], Json::MakeArray({"ChestFirstRewards_GachaGoldSafe"}));
    EXPECT_EQ(fresh["Preference"]["IntValue"], Json::MakeArray({1}));
    EXPECT_EQ(fresh["Preference"]["StringKey"], Json::MakeArray({"a"}));
    EXPECT_EQ(fresh["SaveVersion"], Json(3));

    // A mark already present keeps its value, even 0, and is not added a second time.
    const Json marked = Patched(
        R"({ "SaveVersion": 2, "Preference": { "IntKey": ["x", "ChestFirstRewards_GachaGoldSafe"], "IntValue": [4, 0] } })");
    EXPECT_EQ(marked["Preference"]["IntKey"].Size(), 2u);
    EXPECT_EQ(marked["Preference"]["IntValue"], Json::MakeArray({4, 0}));
}

TEST(PlayerProfilePatcherTest, ACurrentRecordPassesUnchanged) {
    // Chunks is a number here, which a migration could not walk through; passing unchanged shows
    // that the cells are not touched at version 3.
    const Json record = Json::Parse(R"({ "SaveVersion": 3, "Mining": { "Chunks": 7 }, "Preference": {} })");
    EXPECT_EQ(Patched(record.Dump()), record);
}

TEST(PlayerProfilePatcherTest, AnOldRecordOfTheWrongShapeCannotBeMigrated) {
    // In turn: no Mining, a cell without its fields, no SaveVersion, and a list in place of an
    // object.
    for (const char* broken :
         {R"({ "SaveVersion": 1 })", R"({ "SaveVersion": 1, "Mining": { "Chunks": [{ "Cells": [{}] }] } })",
          R"({ "Mining": {} })", "[1]"}) {
        EXPECT_ANY_THROW(PlayerProfilePatcher::PatchSerializedProfile(broken)) << broken;
    }
}

}
}
