/*
 * Feeds short scripts to RunScript and checks the text it returns: the place and reason of a
 * failure, or an empty string when all went well. Play puts each script under a fixed head of two
 * lines, so the line under test is the third one, as the expected "test.drive:3" says. The command
 * registered here logs an error on demand, for the cases about errors in the log.
 */
#include "app/drive/ScriptRunner.h"

#include "engine/script/ScriptCommands.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace game {

using testing::HasSubstr;

SCRIPT_COMMAND("log-error", "") {
    Log::Error("the well is dry");
}

namespace {

class ScriptRunnerTest : public EngineTest {
protected:
    std::string Play(const std::string& lines) {
        // The runs answer for their own errors.
        Log::OnMessage().Clear();
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // RunScript gets its path.
        std::ofstream(Folder + "/test.drive") << "scene ScriptYard\ntimeout 0.1\n" << lines;
        return RunScript({.Script = Folder + "/test.drive", .OutFolder = Folder, .WindowSize = {90, 160}});
    }

    std::string Folder = TemporaryFolder();
};

}

TEST_F(ScriptRunnerTest, WhatAPlayerCouldNotDoOrSeeFailsWithItsLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"tap Buried", "Screen/Buried is covered by Screen/Lid"},
        {"tap Outside", "Screen/Outside is not visible"},
        {"tap \"Last row\"", "is not visible"},
        {"wait Nothing", "timed out after 0.1 s: there is no Nothing"},
        {"expect no Switch", "Screen/Switch is visible"},
        {"expect Row text >= 13", "is \"12\""},
        {"expect Switch Toggle.Nope = 1", "no described field"},
        {"type \"hello\"", "no text field has the focus"},
        {"drag List upwards", "usage: drag"},
        {"wait 1 2", "what is 2 for?"},
        {"safe-area 0 60 0 0", "from 0 to below 50"},
        {"safe-area 0 3 0", "usage: safe-area"},
        {"log-error", "the well is dry"},
        {"shot ../outside", "cannot be the name"},
        {"dance", "there is no command dance"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT(Play(line), testing::AllOf(HasSubstr("test.drive:3"), HasSubstr(reason)));
    }
    // Looked for once after the loop, so it proves a picture from at least one of the failed runs,
    // not from each.
    EXPECT_TRUE(std::filesystem::exists(Folder + "/failure.png"));
}

TEST_F(ScriptRunnerTest, AnAllowedErrorPasses) {
    EXPECT_EQ(Play("allow-error \"is dry\"\nlog-error\nwait 1"), "");
}

}
