/*
 * Checks which files of a folder are taken as season passes: a .json file counts when its top
 * level is an object with the right $type, and its name without the extension becomes the product
 * id. Other files are skipped, and only broken JSON is reported on stderr.
 */
#include "ServerFixture.h"

#include "server/SeasonPassFile.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

namespace server {

namespace {

TEST(SeasonPassFileTest, TakesThePassesOfTheFolderAndPassesOverEveryOtherFile) {
    const TestFolder folder;
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder.Path() / name, std::ios::binary) << text;
    };
    // A leading comment must not make the file unreadable.
    write("ClanPass.json", "// The clan's season.\n{ \"$type\": \"BattlePassConfig\", \"Levels\": [] }");
    write("GoldPack.json", R"({ "$type": "ShopItemConfig" })");
    // This and the list below are valid JSON of the wrong shape, so they are skipped without a
    // message.
    write("Numbered.json", R"({ "$type": 3 })");
    write("Listed.json", R"([{ "$type": "BattlePassConfig" }])");
    write("Broken.json", R"({ "$type": )");
    write("Notes.txt", R"({ "$type": "BattlePassConfig" })");
    testing::internal::CaptureStderr();
    const std::set<std::string> products = SeasonPassFile::ProductIds(folder.Path());
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(products, std::set<std::string>{"ClanPass"});
    EXPECT_TRUE(
        error.starts_with("dustward-server: " + (folder.Path() / "Broken.json").string() + " is not a configuration: "))
        << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << "only the broken file is named: " << error;
    // A missing folder gives an empty set, not an exception.
    EXPECT_EQ(SeasonPassFile::ProductIds(folder.Path() / "missing"), std::set<std::string>{});
}

}

}
