/*
 * Drives the console's log view over a list of lines that the test owns, and checks filtering,
 * trimming, expanding, measuring, cell reuse and scrolling. The fixture spawns a scrolling list
 * with the view on it. A test passes a pointer to Lines through ReloadData or AppendData, then
 * reads the result by index or from the cells in sight. Lines is shared with the view, which
 * writes each measured CellSize back into it. After changing Lines, a test calls one of the two
 * again so that the view takes the change in.
 */
#include "meta/console/ConsoleLogsUI.h"

#include "engine/format/Text.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "meta/console/ConsoleLogCellUI.h"
#include "platform/clipboard/Clipboard.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {

namespace {

// Setting LogType is what makes a line count as captured: such a line is hidden by
// ShowHideLogs(false) and shows only its first text line until expanded.
Console::LogData Captured(std::string text, engine::LogKind kind) {
    Console::LogData line;
    line.Text = std::move(text);
    line.LogType = kind;
    return line;
}

// LogType keeps its default here, so the view treats the line as the console's own and shows all
// of its text lines.
Console::LogData Own(std::string text) {
    Console::LogData line;
    line.Text = std::move(text);
    return line;
}

/// The log view as the console lays it out: a list 600 high, with the game's own cell templates.
class ConsoleLogsUITest : public EngineTest {
protected:
    // The constructor runs before SetUp, so the window size is fixed before the canvas that fills
    // it is spawned.
    ConsoleLogsUITest() { engine::Screen::SetWindowSize(1080, 1920); }

    void SetUp() override {
        EngineTest::SetUp();
        Spawn(R"({ "Rect": "Fill", "Canvas": {}, "Children": [
            { "Name": "Log", "Rect": { "Size": [1000, 600] },
              "RecyclingList": { "Spacing": 2, "Padding": [8, 8, 8, 8], "Movement": "Clamped" },
              "ConsoleLogsUI": { "Scroller": ".:RecyclingList", "LogCell": "UI/Console/LogCell",
                                 "TextCell": "UI/Console/TextCell", "TextHeightPadding": 12 } } ] })");
        RunFrames(1);
        View = engine::Scenes::FindObject("Log")->GetComponent<ConsoleLogsUI>();
    }

    // Asks the view by index instead of reading cells, so filtered lines that are scrolled out of
    // sight are included too.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (int index = 0; index < View->GetNumberOfCells(); ++index) {
            texts.push_back(View->ShownLine(index).Text);
        }
        return texts;
    }

    /// Adds numbered lines of the console's own and tells the view, as the console does.
    void AddLines(int count) {
        for (int index = 0; index < count; ++index) {
            Lines.push_back(Own("line " + std::to_string(Lines.size())));
        }
        // With false, a view at the bottom follows the new lines and one scrolled up keeps its
        // position.
        View->ReloadData(&Lines, false);
    }

    // Searches just the cells in sight, so an empty handle means that the line has no cell now,
    // not that the filter dropped it. It compares the line's whole text, because the label may
    // show a shortened one.
    Handle<ConsoleLogCellUI> CellShowing(const std::string& text) const {
        for (const Handle<engine::ListCell>& cell : View->Scroller->ActiveCells()) {
            const Handle<ConsoleLogCellUI> logCell = Cast<ConsoleLogCellUI>(cell);
            if (logCell && logCell->Data && logCell->Data->Text == text) {
                return logCell;
            }
        }
        return {};
    }

    // Four of the five lines contain "bridge" in some letter case, and the captured three differ
    // in kind, so each sort of filter leaves a different set.
    std::vector<Console::LogData> Lines = {Captured("Error Bridge\nat frame 2", engine::LogKind::Error),
                                           Captured("warning: bridge", engine::LogKind::Warning),
                                           Captured("bridge built", engine::LogKind::Log), Own("> build bridge"),
                                           Own("other")};
    Handle<ConsoleLogsUI> View;
};

TEST_F(ConsoleLogsUITest, FiltersHideCategoriesSearchIgnoringCaseAndKeepOnlyOwnLines) {
    View->ReloadData(&Lines, true);
    EXPECT_EQ(View->GetNumberOfCells(), 5);
    View->SetCategoryVisible(Console::LogCategory::Warning, false);
    // The hidden category removes "warning: bridge" and the search removes "other", which leaves
    // three of five.
    View->SetSearch("BRIDGE");
    EXPECT_EQ(Shown(), (std::vector<std::string>{Lines[0].Text, "bridge built", "> build bridge"}));
    // The filters add up: two lines are the console's own, but "other" still fails the search.
    View->ShowHideLogs(false);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"> build bridge"}));
    View->ShowHideLogs(true);
    View->SetCategoryVisible(Console::LogCategory::Warning, true);
    View->SetSearch("");
    EXPECT_FALSE(View->HasFilter());
    // Without a filter the view's own Logs stays empty, and the lines shown come straight from the
    // list it was given.
    EXPECT_TRUE(View->Logs.empty());
    EXPECT_EQ(Shown().size(), 5u);
}

TEST_F(ConsoleLogsUITest, NewLinesAreFilteredAsTheyComeAndLinesThatLeaveTheFrontLeaveTheView) {
    View->ReloadData(&Lines, true);
    View->SetSearch("bridge");
    Lines.push_back(Own("no match"));
    View->AppendData(&Lines, 0);
    Lines.push_back(Captured("bridge fell", engine::LogKind::Error));
    View->AppendData(&Lines, 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{Lines[0].Text, "warning: bridge", "bridge built", "> build bridge",
                                                 "bridge fell"}));

    Lines.erase(Lines.begin(), Lines.begin() + 2);
    Lines.push_back(Own("bridge again"));
    // The second argument is the number of lines erased from the front since the last call. The
    // view needs it to drop the two matches that are gone while it adds the new one.
    View->AppendData(&Lines, 2);
    const std::vector<std::string> expected{"bridge built", "> build bridge", "bridge fell", "bridge again"};
    EXPECT_EQ(Shown(), expected);
    View->ApplyFilter(false);
    EXPECT_EQ(Shown(), expected) << "the same as filtering the whole list again";
}

TEST_F(ConsoleLogsUITest, CapturedMessagesShowTheirFirstLineUntilExpandedAndLongOnesAreCut) {
    EXPECT_EQ(ConsoleLogsUI::GetDisplayText(Lines[0]), "Error Bridge");
    View->ReloadData(&Lines, true);
    const Handle<ConsoleLogCellUI> cell = CellShowing(Lines[0].Text);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Text->GetText(), "Error Bridge");
    EXPECT_FALSE(cell->CopyButton->GetSceneObject().IsActiveSelf());
    // Read before the click, because expanding overwrites CellSize in this same line.
    const float collapsed = Lines[0].CellSize;
    cell->ExpandButton->onClick().Raise();
    // Looked up again, since the list may give the line another cell once its height has changed.
    const Handle<ConsoleLogCellUI> expanded = CellShowing(Lines[0].Text);
    ASSERT_TRUE(expanded);
    EXPECT_EQ(expanded->Text->GetText(), "Error Bridge\nat frame 2");
    EXPECT_TRUE(expanded->CopyButton->GetSceneObject().IsActiveSelf());
    EXPECT_GT(Lines[0].CellSize, collapsed);
    // Set after the cell was filled, so the copied text shows that the button reads the line at
    // the moment of the click.
    Lines[0].CallStack = "Bridge::Build";
    expanded->CopyButton->onClick().Raise();
    EXPECT_EQ(Clipboard::GetText(), "Error Bridge\nat frame 2\nBridge::Build");
    EXPECT_EQ(ConsoleLogsUI::GetDisplayText(Own("a\nb")), "a\nb");
    const std::string shown = ConsoleLogsUI::GetDisplayText(Own(std::string(20000, 'x')));
    // The limit counts characters and includes the ellipsis: 11999 letters and one sign. The
    // string's size in bytes would be larger.
    EXPECT_EQ(engine::Text::Length(shown), 12000);
    EXPECT_TRUE(shown.ends_with("x…"));
}

TEST_F(ConsoleLogsUITest, ALongLineIsMeasuredAsItWrapsInItsCell) {
    std::string words;
    for (int index = 0; index < 60; ++index) {
        words += "wasteland ";
    }
    Lines = {Own("short"), Own(words)};
    View->ReloadData(&Lines, true);
    RunFrames(1);
    // The long line has 600 characters against 5, so it must wrap over several rows, and its
    // height has to grow with them.
    EXPECT_GT(Lines[1].CellSize, 3.0f * Lines[0].CellSize);
    const Handle<ConsoleLogCellUI> cell = CellShowing(words);
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->Text->Arranged().Overflows());
}

TEST_F(ConsoleLogsUITest, AThousandLinesNeedOnlyTheCellsInSight) {
    View->ReloadData(&Lines, true);
    AddLines(1000);
    EXPECT_EQ(View->GetNumberOfCells(), 1005);
    const auto& active = View->Scroller->ActiveCells();
    EXPECT_GT(active.size(), 5u);
    EXPECT_LT(active.size(), 40u);
    // The indices run from 0 to 1004 and the view stands at the end, so the newest line has a cell
    // and the first one added has none.
    EXPECT_TRUE(CellShowing("line 1004"));
    EXPECT_FALSE(CellShowing("line 5"));
}

TEST_F(ConsoleLogsUITest, AtTheBottomTheViewFollowsNewLinesAndScrolledUpItStays) {
    View->ReloadData(&Lines, true);
    AddLines(100);
    EXPECT_TRUE(View->IsAtBottom());
    AddLines(20);
    EXPECT_TRUE(View->IsAtBottom());
    // 5 + 100 + 20 lines make 125, so the last index is 124.
    EXPECT_TRUE(CellShowing("line 124"));
    // Within 50 units of the end still counts as the bottom.
    View->Scroller->SetScrollPosition(View->Scroller->ScrollSize() - 40.0f);
    AddLines(1);
    // The newest line's end meets the end of the view; only the list's padding lies below it.
    EXPECT_NEAR(View->Scroller->ScrollPosition(), View->Scroller->ScrollSize() - 8.0f, 0.5f);
    EXPECT_TRUE(CellShowing("line 125"));
    View->Scroller->SetScrollPosition(300.0f);
    AddLines(30);
    EXPECT_FALSE(View->IsAtBottom());
    EXPECT_NEAR(View->Scroller->ScrollPosition(), 300.0f, 0.5f);
    EXPECT_FALSE(CellShowing("line 155"));
}

}

}
