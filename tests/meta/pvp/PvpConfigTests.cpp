/*
 * Checks PvpConfig in two ways: writing its sheet columns into a server-side JSON file, and
 * validating its calendar fields. The first test builds a temporary folder tree and points the
 * static DataFolder into it only for the length of the sync. The second takes one config from
 * hidden to shown and reads the message that a failing check leaves behind.
 */
#include "meta/pvp/PvpConfig.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {
namespace {

using PvpConfigTest = EngineTest;

std::string ReadAll(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(PvpConfigTest, TheSheetSyncWritesThePowerTableIntoTheServersFileAndKeepsTheRest) {
    const std::string root = TemporaryFolder();
    std::filesystem::create_directories(root + "/Server/Main/Configs");
    std::filesystem::create_directories(root + "/content");
    // The sync is told only about the content folder, so the server file must sit beside it, under
    // the same root.
    const std::string path = root + "/Server/Main/Configs/PvpPowerConfig.json";
    // The unnamed stream closes at the end of this statement, so the whole file is on disk before
    // the sync opens it.
    std::ofstream(path) << R"({"Window": 3, "Powers": [1], "Levels": [2]})";
    const std::string kept = PvpConfig::DataFolder;
    PvpConfig::DataFolder = root + "/content";

    PvpConfig config;
    // The second column ends up as Powers and the third as Levels; the values 0 and 1 of the first
    // appear nowhere in the result.
    config.PvpServers.Columns = {ColumnInt{0, 1}, ColumnInt{1000, 5000}, ColumnInt{10, 30}};
    config.SyncWithGoogleSheets();
    PvpConfig::DataFolder = kept;

    const engine::Json written = engine::Json::Parse(ReadAll(path));
    // Dumping both parsed sides leaves whitespace out of the comparison. The old arrays are
    // replaced rather than extended.
    EXPECT_EQ(written.Dump(),
              engine::Json::Parse(R"({"Window": 3, "Powers": [1000, 5000], "Levels": [10, 30]})").Dump());
}

TEST_F(PvpConfigTest, TheCalendarChecksFailOnlyWhileTheCalendarShowsTheArena) {
    PvpConfig config;
    std::string message;
    EXPECT_TRUE(config.ValidateCalendarSeasonDuration(0, message));
    config.ShowInCalendar = true;
    EXPECT_TRUE(config.ValidateCalendarSeasonDuration(604800, message));
    EXPECT_FALSE(config.ValidateCalendarSeasonDuration(0, message));
    EXPECT_EQ(message, "Из этого значения восстанавливается старт сезона — бар схлопнется в точку.");
    EXPECT_FALSE(config.ValidateCalendarCaption("", message));
    EXPECT_EQ(message, "Строка календаря останется без названия — подпись обязательна.") << "the calendar's own words";
    EXPECT_FALSE(config.ValidateCalendarTooltip("", message));
    EXPECT_EQ(message, "Показывается в календаре — тултип обязателен.");
    EXPECT_FALSE(config.ValidateCalendarIcon(nullptr, message)) << "no icon of its own and no feature to lend one";
    EXPECT_EQ(message, "Ни CalendarIcon, ни иконки фичи — бар останется без иконки.");
    EXPECT_TRUE(config.ValidateCalendarCaption("pvp.calendar.caption", message));
}

}
}
