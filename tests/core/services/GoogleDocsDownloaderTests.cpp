/*
 * Checks the way from a published sheet's CSV text to usable data: splitting lines, joining quoted
 * line breaks, dropping rows of the wrong width, and building JSON or typed columns. The JSON
 * conversions take the first row as names and the second as wrappers that say how a column's
 * values are written. A second group of calls reads cells of a sheet reply, and the last test
 * checks that a failed sync keeps the old table.
 */
#include "core/services/GoogleDocsCsv.h"
#include "core/services/GoogleDocsDownloader.h"
#include "core/services/SheetResponse.h"
#include "core/services/ValueByRarityAndLevelConfig.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {

namespace {

using Fields = std::vector<std::string>;

class GoogleDocsDownloaderTest : public EngineTest {};

TEST_F(GoogleDocsDownloaderTest, LinesSplitAtCommasOutsideQuotes) {
    struct Case {
        std::string Line;
        Fields Expected;
    };
    // A comma is protected when its quote opens the field directly. In the second case a space
    // stands before the quote, so the comma splits and both halves keep a quote mark. Outer spaces
    // are trimmed and doubled quotes become one.
    const std::vector<Case> cases = {
        {R"(a,"b,c","""q""")", {"a", "b,c", "\"q\""}},
        {R"(a, "b,c" ,x)", {"a", "\"b", "c\"", "x"}},
        {"1,2,", {"1", "2", ""}},
        {"", {""}},
        {R"( x , "in  side" )", {"x", "in  side"}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(GoogleDocsDownloader::ParseCsvLine(test.Line), test.Expected) << test.Line;
    }
}

TEST_F(GoogleDocsDownloaderTest, QuotedLineBreaksStayInTheirRecord) {
    // Inside quotes, both kinds of line break turn into a backslash and an n, so each record fits
    // on one line. The break after the closing quote still ends the record.
    EXPECT_EQ(GoogleDocsDownloader::FixMultilineFields("a,\"one\r\ntwo\nthree\"\nb,c"), "a,\"one\\ntwo\\nthree\"\nb,c");
    EXPECT_EQ(GoogleDocsDownloader::ExportAddress("https://docs.google.com/spreadsheets/d/ID/edit#gid=7"),
              "https://docs.google.com/spreadsheets/d/ID/export?format=csv&gid=7");
    EXPECT_EQ(GoogleDocsDownloader::ExportAddress("ID/edit?gid=7"),
              "https://docs.google.com/spreadsheets/d/ID/export?format=csv&gid=7");
}

TEST_F(GoogleDocsDownloaderTest, RowsOfAnotherWidthAreSkippedWithTheirLine) {
    // The header sets the width at two, so the row 3 is dropped and 4,5 moves up to index 2. The
    // error text also holds the row before it, to help find the place in the sheet.
    const auto rows = GoogleDocsDownloader::CsvToArray("a,b\n1,2\n3\n4,5");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], (Fields{"4", "5"}));
    EXPECT_TRUE(TakeError("Invalid csv line, skipping. (line 3) \n3\n1,2"));
}

TEST_F(GoogleDocsDownloaderTest, ArrayJsonAppliesWrappersAndLeavesIgnoredColumnsOut) {
    EXPECT_EQ(GoogleDocsDownloader::ConvertToArrayJson("Id,Name\n,\"\"\"\"\"\""), "[]");
    // Six quotes in CSV read as a pair of quotes, the wrapper that makes Name a JSON string. The
    // brackets turn 1,2 into an array, and a column marked ignore in any letter case is left out.
    // Blank cells give 0 for Id and an empty array for Tags.
    const std::string sheet = "Id,Name,Tags,Note\n,\"\"\"\"\"\",[],IgNoRe\n7,Knife,\"1,2\",x\n,Axe,,y";
    EXPECT_EQ(GoogleDocsDownloader::ConvertToArrayJson(sheet),
              R"([{"Id":7,"Name":"Knife","Tags":[1,2]},{"Id":0,"Name":"Axe","Tags":[]}])");
    EXPECT_THROW(GoogleDocsDownloader::ConvertToArrayJson("Id\n"), std::runtime_error);
    EXPECT_THROW(GoogleDocsDownloader::ConvertToArrayJson("Id\n<>\n1"), std::runtime_error);
}

TEST_F(GoogleDocsDownloaderTest, DictJsonKeysObjectsByTheFirstColumn) {
    // The row without a key is skipped. The second sword replaces the first value, 5 by 6, but
    // keeps its place ahead of axe.
    const std::string sheet = "Key,Power,Skip\n\"\"\"\"\"\",,ignore\nsword,5,a\n,9,b\nsword,6,c\naxe,3,d";
    EXPECT_EQ(GoogleDocsDownloader::ConvertToDictJson(sheet), R"({"sword":{"Power":6},"axe":{"Power":3}})");
    EXPECT_THROW(GoogleDocsDownloader::ConvertToDictJson("Key,Power\nkey,\nsword,5"), std::runtime_error);
}

TEST_F(GoogleDocsDownloaderTest, ColumnsEndAtTheFirstGapAndAtTheFirstValueThatDoesNotConvert) {
    // The dash counts as a gap, so Level ends after 2 and the later 4 is not reached. In Power,
    // 10% loses its percent sign and gives 10, then x fails and ends the column with two errors.
    const GoogleDocsCsv csv(GoogleDocsDownloader::CsvToArray("Level,Power\n1,10%\n2,x\n-,30\n4,40"));
    EXPECT_EQ(csv.GetColumn("Level"), (Fields{"1", "2"}));
    EXPECT_TRUE(csv.GetColumn("Missing").empty());
    EXPECT_EQ(csv.GetColumn<int>(1, 0, "%"), std::vector<int>{10});
    EXPECT_TRUE(TakeError("Failed parse 1, 1"));
    EXPECT_TRUE(TakeError("\"x\" is not in a correct format."));
    EXPECT_EQ(csv.GetColumn<float>("Level"), (std::vector<float>{1.0f, 2.0f}));
}

TEST_F(GoogleDocsDownloaderTest, ReplyCellsReadAsNumbersAndFlagsOrTheirDefaults) {
    EXPECT_EQ(Cell{" +1,250% "}.AsInt(-1), 1250);
    EXPECT_EQ(Cell{"abc"}.AsInt(-1), -1);
    EXPECT_FLOAT_EQ(Cell{"2.5e1"}.AsFloat(0.0f), 25.0f);
    EXPECT_TRUE(Cell{"TRUE"}.AsBoolean(false));
    EXPECT_TRUE(Cell{"3"}.AsBoolean(false));
    EXPECT_FALSE(Cell{"0"}.AsBoolean(true));
    EXPECT_TRUE(Cell{"maybe"}.AsBoolean(true));
    // Shorter rows are filled up to the widest, so the first row grows from one cell to three.
    const GridData grid = GridData::FromSheetResponse({{"a"}, {"b", "c", "d"}});
    ASSERT_EQ(grid.Rows.size(), 2u);
    EXPECT_EQ(grid.Rows[0].Cells.size(), 3u);
    EXPECT_EQ(grid.Rows[0].Cells[2].StringValue, "");
    EXPECT_TRUE(GridData::FromSheetResponse({}).Rows.empty());
}

TEST_F(GoogleDocsDownloaderTest, AFailedDownloadLeavesTheTableAsItWas) {
    ValueByRarityAndLevelConfig<float> config;
    config.Columns = MinMaxInt(1, 4);
    config.ValuesByRarity = {{{1.0f}}};
    // The sync has to fail before it touches ValuesByRarity, or a lost connection would cost the
    // existing values.
    EXPECT_THROW(config.SyncWithGoogleSheets(), std::runtime_error);
    ASSERT_EQ(config.ValuesByRarity.size(), 1u);
    EXPECT_EQ(config.ValuesByRarity[0].List, std::vector<float>{1.0f});
}

}

}
