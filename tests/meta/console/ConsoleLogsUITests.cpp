#include "meta/console/ConsoleLogsUI.h"

#include "engine/format/Text.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {

namespace {

Console::LogData Captured(std::string text, engine::LogKind kind) {
    Console::LogData line;
    line.Text = std::move(text);
    line.LogType = kind;
    return line;
}

Console::LogData Own(std::string text) {
    Console::LogData line;
    line.Text = std::move(text);
    return line;
}

class ConsoleLogsUITest : public EngineTest {
protected:
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const Console::LogData* line : View.Logs) {
            texts.push_back(line->Text);
        }
        return texts;
    }

    std::vector<Console::LogData> Lines = {Captured("Error Bridge\nat frame 2", engine::LogKind::Error),
                                           Captured("warning: bridge", engine::LogKind::Warning),
                                           Captured("bridge built", engine::LogKind::Log), Own("> build bridge"),
                                           Own("other")};
    ConsoleLogsUI View;
};

TEST_F(ConsoleLogsUITest, FiltersHideCategoriesSearchIgnoringCaseAndKeepOnlyOwnLines) {
    View.ReloadData(&Lines, true);
    EXPECT_EQ(View.Logs.size(), 5u);
    View.SetCategoryVisible(Console::LogCategory::Warning, false);
    View.SetSearch("BRIDGE");
    EXPECT_EQ(Shown(), (std::vector<std::string>{Lines[0].Text, "bridge built", "> build bridge"}));
    View.ShowHideLogs(false);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"> build bridge"}));
    View.ShowHideLogs(true);
    View.SetCategoryVisible(Console::LogCategory::Warning, true);
    View.SetSearch("");
    EXPECT_FALSE(View.HasFilter());
    EXPECT_EQ(View.Logs.size(), 5u);
}

TEST_F(ConsoleLogsUITest, CapturedMessagesShowTheirFirstLineUntilExpandedAndLongOnesAreCut) {
    EXPECT_EQ(ConsoleLogsUI::GetDisplayText(Lines[0]), "Error Bridge");
    View.ReloadData(&Lines, true);
    View.ToggleExpand(Lines[0]);
    EXPECT_EQ(ConsoleLogsUI::GetDisplayText(Lines[0]), "Error Bridge\nat frame 2");
    EXPECT_EQ(ConsoleLogsUI::GetDisplayText(Own("a\nb")), "a\nb");
    const std::string shown = ConsoleLogsUI::GetDisplayText(Own(std::string(20000, 'x')));
    EXPECT_EQ(engine::Text::Length(shown), 12000);
    EXPECT_TRUE(shown.ends_with("x…"));
}

}

}
