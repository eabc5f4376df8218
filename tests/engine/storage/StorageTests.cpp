/*
 * Checks the preferences store, with its SQLite file, and the Base64 and gzip helpers. The
 * preferences tests write values, then open the file again or restart, so that what they read
 * comes from the disk and not from memory. Some of them damage the file or block a write first, to
 * see that old data is set aside and pending changes are kept.
 */
#include "engine/storage/Base64.h"
#include "engine/storage/Gzip.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

using namespace std::string_literals;

class PreferencesTest : public EngineTest {
protected:
    ~PreferencesTest() override { Preferences::Close(); }

    /// Runs SQL on the file from outside, as another program would.
    void Tamper(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(Path.c_str(), &database);
        // This is a second connection to a file that Preferences may have open, so the check also
        // fails if the store is holding a lock.
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    const std::string Folder = TemporaryFolder();
    // Folder must be declared above, since members are initialized in the order of their
    // declaration.
    const std::string Path = Folder + "/preferences.db";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossRuns) {
    ASSERT_TRUE(Preferences::Open(Path));
    // The key is itself SQL and has to be stored as plain text.
    Preferences::SetInt("'; DROP TABLE preferences; --", -3);
    Preferences::SetFloat("float", 2.0f);
    // The s suffix keeps the bytes after the null, which a plain literal would lose on its way
    // into a string.
    Preferences::SetString("text", "12\0я"s);
    Preferences::SetString("empty", "");
    Preferences::SetInt("gone", 1);
    Preferences::Flush();
    // Not flushed here, so the restart has to save the deletion.
    Preferences::DeleteKey("gone");
    Restart();
    EXPECT_TRUE(Preferences::HasKey("text"));

    ASSERT_TRUE(Preferences::Open(Path));
    EXPECT_EQ(Preferences::GetInt("'; DROP TABLE preferences; --"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2.0f);
    // A float is not converted even when it is a whole number: 2.0 asked for as an int gives the
    // default.
    EXPECT_EQ(Preferences::GetInt("float", 9), 9);
    EXPECT_EQ(Preferences::GetString("text"), "12\0я"s);
    EXPECT_EQ(Preferences::GetString("empty", "x"), "");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, AFailedFlushWritesNothingAndIsMadeUpForLater) {
    Preferences::Open(Path);
    Tamper(
        "CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'b' BEGIN SELECT RAISE(ABORT, 'no'); END");
    // The trigger refuses only "b". The copy made after the failure must not hold "a" either, so
    // both writes stand or fall together.
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_TRUE(TakeError("Cannot save the preferences"));
    std::filesystem::copy_file(Path, Folder + "/afterFailure.db");

    Tamper("DROP TRIGGER refuse");
    EXPECT_TRUE(Preferences::Flush());
    Preferences::Open(Path);
    EXPECT_EQ(Preferences::Keys(), (std::vector{"a"s, "b"s}));
    Preferences::Open(Folder + "/afterFailure.db");
    EXPECT_TRUE(Preferences::Keys().empty());
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAside) {
    // The different sizes tell the two files apart afterwards: the second must not overwrite the
    // first one's copy.
    for (const size_t size : {500, 600}) {
        Preferences::Close();
        std::ofstream(Path) << std::string(size, 'x');
        EXPECT_TRUE(Preferences::Open(Path));
    }
    EXPECT_TRUE(WasLogged("is damaged"));
    EXPECT_EQ(std::filesystem::file_size(Path + ".damaged"), 500u);
    EXPECT_EQ(std::filesystem::file_size(Path + ".damaged2"), 600u);
    Preferences::SetInt("a", 1);
    EXPECT_TRUE(Preferences::Flush());
}

TEST_F(PreferencesTest, ADamagedFileLeavesNoLogToTheNewOne) {
    Preferences::Close();
    std::ofstream(Path) << std::string(500, 'x');
    std::ofstream(Path + "-wal") << std::string(700, 'w');
    EXPECT_TRUE(Preferences::Open(Path));
    EXPECT_TRUE(WasLogged("is damaged"));
    // The new database may have a log of its own, so the old one is recognised by its size of 700.
    EXPECT_FALSE(std::filesystem::exists(Path + "-wal") && std::filesystem::file_size(Path + "-wal") == 700u)
        << "the new file would read the damaged one's log";
    Preferences::SetInt("a", 1);
    EXPECT_TRUE(Preferences::Flush());
    Restart();
    ASSERT_TRUE(Preferences::Open(Path));
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}

TEST_F(PreferencesTest, WithoutAUsableFolderTheyLiveInMemoryUntilARestart) {
    // A plain file stands where the path needs a folder, so the database cannot be created.
    std::ofstream(Folder + "/file") << "not a folder";
    EXPECT_FALSE(Preferences::Open(Folder + "/file/preferences.db"));
    EXPECT_TRUE(TakeError("nothing will be saved"));
    Preferences::SetInt("a", 1);
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    Restart();
    EXPECT_FALSE(Preferences::HasKey("a"));
}

TEST(Base64, MatchesTheStandardAndRefusesStrayText) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xff\0\xfe"s, "/wD+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text + "\n"), bytes);
    }
    // In order: padding left out, one lone character, text after the padding, and a character
    // outside the alphabet. The line break added above is accepted.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zm9*"}) {
        EXPECT_FALSE(Base64::Decode(text)) << text;
    }
}

TEST(Gzip, ReadsAnyStreamButNeverMoreThanAsked) {
    const std::string bytes(100'000, 'a');
    const std::string stream = Gzip::Compress(bytes);
    EXPECT_EQ(Gzip::Decompress(stream, bytes.size()), bytes);
    // One byte too few in the limit is a failure, not a shortened result; DecompressPrefix is the
    // call that cuts.
    EXPECT_FALSE(Gzip::Decompress(stream, bytes.size() - 1));
    EXPECT_EQ(Gzip::DecompressPrefix(stream, 3), "aaa");
    // Streams joined end to end are read as one, and the empty one in the middle does not stop the
    // reading.
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress("a") + Gzip::Compress("") + Gzip::Compress("b"), 9), "ab");
    // The last four bytes of a gzip stream hold the length, so the data is complete here and just
    // the trailer is cut.
    EXPECT_FALSE(Gzip::Decompress(stream.substr(0, stream.size() - 4), SIZE_MAX));
    EXPECT_FALSE(Gzip::Decompress("plain text", 99));
}

}
}
