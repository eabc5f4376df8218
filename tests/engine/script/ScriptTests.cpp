/*
 * Checks how a script line is split into words and how included files are merged into one list of
 * lines, each knowing the file and line it came from.
 */
#include "engine/script/Script.h"

#include "support/EngineTest.h"

#include <fstream>
#include <gmock/gmock.h>

namespace engine {

using testing::HasSubstr;
using testing::ThrowsMessage;

using ScriptTest = EngineTest;

TEST_F(ScriptTest, QuotesKeepSpacesAndHashesAndACommentEndsTheLine) {
    const std::vector<ScriptWord> words = SplitScriptLine(R"(  tap "Say \"hi\" #1" in Row#2 # the first)");
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[1].Text, "Say \"hi\" #1");
    EXPECT_TRUE(words[1].Quoted);
    EXPECT_EQ(words[3].Text, "Row#2");
    EXPECT_ANY_THROW(SplitScriptLine("tap \"Play"));
}

TEST_F(ScriptTest, IncludedLinesKeepTheirPlaceAndACircleIsRefused) {
    const std::string folder = TemporaryFolder();
    // Including a file twice is allowed. Blank and comment lines drop out, so "wait 1" comes twice
    // and "shot end" once, which makes three.
    std::ofstream(folder + "/main.drive") << "include part.drive\n\ninclude part.drive\nshot end\n";
    std::ofstream(folder + "/part.drive") << "# nothing\nwait 1\n";
    const std::vector<ScriptLine> lines = ReadScript(folder + "/main.drive");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].Place, folder + "/part.drive:2");

    const auto read = [&] { ReadScript(folder + "/main.drive"); };
    // The path is spelled differently from the one first opened, and the circle must be noticed
    // all the same.
    std::ofstream(folder + "/part.drive") << "include ./main.drive\n";
    EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr("includes itself")));
    std::ofstream(folder + "/part.drive") << "include gone.drive\n";
    EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr("part.drive:1: cannot read")));
}

}
