/*
 * Checks how the local stores read their JSON files: a missing or empty file is passed over in
 * silence, while one that does not parse, or whose reader throws, leaves a warning that names it.
 * Two tests call LocalStoreFile::ReadJson with a callback of their own; the last opens the stores
 * themselves on a folder with a damaged file.
 */
#include "meta/payments/LocalStoreFile.h"

#include "meta/payments/LocalPlatformStore.h"
#include "meta/payments/LocalRuStore.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace game {
namespace {

/// The stored files of the desktop store stand-ins, in folders of the test's own.
class LocalStoreFileTest : public EngineTest {
protected:
    /// A fresh folder holding that file with that text.
    std::string FolderWith(const std::string& file, const std::string& text) {
        const std::string folder = TemporaryFolder();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before anyone opens it. Binary mode keeps line ends as given.
        std::ofstream(std::filesystem::path(folder) / file, std::ios::binary) << text;
        return folder;
    }
};

TEST_F(LocalStoreFileTest, OnlyAFileThatParsesIsReadAndADamagedOneWarnsWhatCannotBeRead) {
    struct Case {
        const char* What;
        const char* Text;  ///< None: no file.
        int Reads;
        bool Warns;
    };
    const Case cases[] = {
        {"The missing file", nullptr, 0, false},
        {"The empty file", "", 0, false},
        {"The damaged file", "{ \"Purchases\": [", 0, true},
        {"The sound file", R"({ "Purchases": [] })", 1, false},
    };
    for (const Case& test : cases) {
        const std::string folder = test.Text ? FolderWith("state.json", test.Text) : TemporaryFolder();
        int reads = 0;
        LocalStoreFile::ReadJson(std::filesystem::path(folder) / "state.json", test.What,
                                 [&reads](const engine::Json& state) {
                                     EXPECT_TRUE(state["Purchases"].IsArray());
                                     ++reads;
                                 });
        EXPECT_EQ(reads, test.Reads) << test.What;
        // Checked both ways: where Warns is false the warning must be absent. Each case has its
        // own What, so a warning left by an earlier case cannot match.
        EXPECT_EQ(WasLogged(std::string("[LocalStore] ") + test.What + " cannot be read: "), test.Warns) << test.What;
    }
}

// The callback stores Delay and then throws. ReadJson catches the exception and logs its text, but
// undoes nothing, so delay stays 2.
TEST_F(LocalStoreFileTest, AReadThatFailsHalfwayWarnsAndKeepsWhatItTook) {
    const std::string folder = FolderWith("state.json", R"({ "Delay": 2, "Steps": 3 })");
    int delay = 0;
    LocalStoreFile::ReadJson(std::filesystem::path(folder) / "state.json", "The script",
                             [&delay](const engine::Json& script) {
                                 delay = static_cast<int>(script["Delay"].AsInteger());
                                 throw std::runtime_error("no steps");
                             });
    EXPECT_EQ(delay, 2);
    EXPECT_TRUE(WasLogged("[LocalStore] The script cannot be read: no steps"));
}

// For the first two files, constructing the store is enough to bring the warning; the script case
// also sets a delay. The file names and the wording of the warnings are fixed by the stores, so a
// change there has to be repeated in this table.
TEST_F(LocalStoreFileTest, EachStandInNamesItsOwnDamagedFile) {
    struct Case {
        const char* File;
        const char* Warning;
        std::function<void(const std::string&)> Open;
    };
    const Case cases[] = {
        {"platform_store.json", "[LocalStore] The platform store cannot be read: ",
         [](const std::string& folder) { New<LocalPlatformStore>(folder); }},
        {"purchases.json",
         "[LocalStore] The purchases cannot be read: ", [](const std::string& folder) { New<LocalRuStore>(folder); }},
        {"script.json", "[LocalStore] The script cannot be read: ",
         [](const std::string& folder) { New<LocalRuStore>(folder)->SetDelay(1); }},
    };
    for (const Case& test : cases) {
        test.Open(FolderWith(test.File, "not json"));
        EXPECT_TRUE(WasLogged(test.Warning)) << test.File;
    }
}

}
}
