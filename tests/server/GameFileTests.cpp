/*
 * Checks how GameFile turns a configuration file into JSON, or into a value by way of a reader
 * function, and what it prints when that fails. Each test writes its files into a temporary folder
 * through File, calls ReadJson or ReadConfig and captures standard error around the call. A
 * failure has to come back as nothing, together with a line that names the path, what the file was
 * meant to be and the reason. IntervalOf stands in for a real reader and reports its refusal by
 * throwing BadRequest.
 */
#include "ServerFixture.h"

#include "server/GameFile.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

namespace server {

namespace {

/// Reading configurations from a folder of the test's own, which goes with the test.
class GameFileTest : public testing::Test {
protected:
    /// The path of a file of the folder, written with text unless that is nothing.
    std::filesystem::path File(const std::string& name, const std::optional<std::string>& text) const {
        const std::filesystem::path path = _folder.Path() / name;
        // Without text the path is returned but nothing is created there, which is how the tests
        // get a missing file.
        if (text) {
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before a test reads the path. Binary mode keeps the bytes, such as a byte order
            // mark, as given.
            std::ofstream(path, std::ios::binary) << *text;
        }
        return path;
    }

    /// The season's interval, which must be there.
    static long long IntervalOf(const Json& file) {
        // The key is checked first because a const Json must not be indexed with a key it lacks.
        // The text thrown here is what ReadConfig has to print as the reason.
        if (!file.contains("Interval")) {
            throw BadRequest("Interval is missing");
        }
        return file["Interval"].get<long long>();
    }

private:
    TestFolder _folder;
};

TEST_F(GameFileTest, ReadsACommentedConfigurationAndNamesAMissingOrMalformedOneInOneLine) {
    struct Case {
        std::string Name;
        std::optional<std::string> Text;
        std::optional<Json> Read;
        std::string Why;  ///< What the line says after the file and what it was meant to be; empty: no line.
    };
    // The first text has a byte order mark and both kinds of comment, and must still parse. 1e999
    // is well-formed JSON but too large for a double, so it fails with a range error instead of a
    // syntax error.
    const Case cases[] = {
        {"Commented.json",
         "\xEF\xBB\xBF// Seasons run a week.\n{ \"Interval\": 604800, /* from Monday */ \"StartNum\": 1 }",
         Json{{"Interval", 604800}, {"StartNum", 1}}, ""},
        {"Missing.json", std::nullopt, std::nullopt, "the file cannot be opened"},
        {"Malformed.json", "{ \"Interval\": }", std::nullopt, "[json.exception.parse_error.101] parse error at line 1"},
        {"Overflowing.json", "{ \"Interval\": 1e999 }", std::nullopt,
         "[json.exception.out_of_range.406] number overflow parsing '1e999'"},
    };
    for (const Case& test : cases) {
        const std::filesystem::path path = File(test.Name, test.Text);
        testing::internal::CaptureStderr();
        const std::optional<Json> read = GameFile::ReadJson(path, "a cascade season");
        const std::string error = testing::internal::GetCapturedStderr();
        EXPECT_EQ(read, test.Read) << test.Name;
        if (test.Why.empty()) {
            EXPECT_EQ(error, "") << test.Name;
            continue;
        }
        // Only the start is compared, because the parser's own message may go on after the part
        // given in Why.
        EXPECT_TRUE(error.starts_with("dustward-server: " + path.string() + " is not a cascade season: " + test.Why))
            << error;
        // One newline in all, together with the newline at the end checked next, means that the
        // whole output is a single line.
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
        EXPECT_TRUE(error.ends_with("\n")) << error;
    }
}

TEST_F(GameFileTest, AConfigurationWhoseValuesWillNotDoIsRefusedWithTheirFault) {
    const std::filesystem::path good = File("Good.json", "// A week.\n{ \"Interval\": 604800 }");
    EXPECT_EQ(GameFile::ReadConfig(good, "a cascade season", &IntervalOf), 604800);

    const std::filesystem::path broken = File("Broken.json", "{ \"StartNum\": 1 }");
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameFile::ReadConfig(broken, "a cascade season", &IntervalOf), std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "dustward-server: " + broken.string() + " is not a cascade season: Interval is missing\n");

    testing::internal::CaptureStderr();
    EXPECT_EQ(GameFile::ReadConfig(File("Missing.json", std::nullopt), "a cascade season", &IntervalOf), std::nullopt);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "") << "a missing file is named too";
}

}

}
