/*
 * Feeds the console's lines to a recycling list, either directly or through a list of indices when
 * a filter is on. Filter changes, reloads and expansions go through ApplyFilter, which rebuilds
 * the indices, while AppendData patches them for one new line; both finish in ShowLines. The
 * scroller then asks back for the count, the heights and the cells, all resolved through the same
 * index mapping. Heights are cached in the lines themselves and measured again once marked stale.
 */
#include "meta/console/ConsoleLogsUI.h"

#include "engine/format/Text.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "meta/console/ConsoleLogCellUI.h"

#include <algorithm>

namespace game {

DESCRIBE(ConsoleLogsUI, Component) {
    FIELD(TextHeightPadding);
    FIELD(Scroller);
    FIELD(LogCell);
    FIELD(TextCell);
}

void ConsoleLogsUI::WhenCreated() {
    Scroller->SetSource(Handle<engine::IListSource>(this));
}

void ConsoleLogsUI::WhenStarted() {
    // Null keeps a list that was handed over earlier.
    ReloadData(nullptr, false);
}

void ConsoleLogsUI::WhenRectChanged() {
    // Nothing is measured here; the cached heights are dropped by the next ApplyFilter, which
    // AppendData also falls back to while this flag is set.
    SizesDirty = true;
}

void ConsoleLogsUI::ReloadData(std::vector<Console::LogData>* lines, bool forceToEnd) {
    if (lines != nullptr) {
        AllLogs = lines;
    }
    ApplyFilter(forceToEnd || IsAtBottom());
}

bool ConsoleLogsUI::IsAtBottom() const {
    const float size = Scroller->ScrollSize();
    if (size <= 0.0f) {
        return true;
    }
    // With a scroll size of 1000, positions from 950 on count as the bottom.
    return Scroller->ScrollPosition() >= size - BottomThreshold;
}

void ConsoleLogsUI::ApplyFilter(bool jumpToEnd) {
    if (SizesDirty && AllLogs != nullptr) {
        SizesDirty = false;
        for (Console::LogData& line : *AllLogs) {
            // Any height that is not positive makes GetCellViewSize measure the line again.
            line.CellSize = -1.0f;
        }
    }
    Logs.clear();
    if (HasFilter() && AllLogs != nullptr) {
        for (std::size_t index = 0; index < AllLogs->size(); ++index) {
            if (IsVisible((*AllLogs)[index])) {
                Logs.push_back(index);
            }
        }
    }
    ShowLines(jumpToEnd);
}

void ConsoleLogsUI::AppendData(std::vector<Console::LogData>* lines, std::size_t dropped) {
    // Asked before the scroller is laid out again, because the new line moves the end away from
    // the current position.
    const bool jumpToEnd = IsAtBottom();
    const bool sameList = AllLogs == lines;
    AllLogs = lines;
    // The indices can only be patched when they already describe this same list; otherwise they
    // are rebuilt from scratch.
    if (!sameList || SizesDirty || AllLogs == nullptr || AllLogs->empty()) {
        ApplyFilter(jumpToEnd);
        return;
    }
    if (HasFilter()) {
        DropShown(dropped);
        // Only the last line is tested, so while a filter is on this has to be called once for
        // each added line.
        if (IsVisible(AllLogs->back())) {
            Logs.push_back(AllLogs->size() - 1);
        }
    }
    ShowLines(jumpToEnd);
}

void ConsoleLogsUI::DropShown(std::size_t dropped) {
    if (dropped == 0) {
        return;
    }
    // Indices below the dropped count point at lines that are gone, and the rest move down. With 2
    // dropped, {0, 1, 4, 7} becomes {2, 5}.
    std::erase_if(Logs, [dropped](std::size_t index) { return index < dropped; });
    for (std::size_t& index : Logs) {
        index -= dropped;
    }
}

void ConsoleLogsUI::ShowLines(bool jumpToEnd) {
    ResizeScroller(!jumpToEnd);
    const int count = GetNumberOfCells();
    if (jumpToEnd && count > 0) {
        Scroller->JumpToDataIndex(count - 1, 1.0f, 1.0f);
    }
}

void ConsoleLogsUI::ResizeScroller(bool keepPosition) {
    const float position = Scroller->ScrollPosition();
    // The first reload goes to the start and brings the scroll size up to date. The old position
    // is then turned into a fraction of the new size: 300 of 1200 gives 0.25. If the content
    // became shorter than the old position, the clamp ends at 1.
    Scroller->ReloadData(0.0f);
    const float size = Scroller->ScrollSize();
    if (keepPosition && position > 0.0f && size > 0.0f) {
        Scroller->ReloadData(engine::Math::Clamp01(position / size));
    }
}

bool ConsoleLogsUI::HasFilter() const {
    return ShowOnlyCommands || !HiddenCategories.empty() || !SearchText.empty();
}

// The category filter does not touch lines without a log type, and it is skipped in commands-only
// mode, where captured messages are already out. The search applies to whatever is left and
// ignores case.
bool ConsoleLogsUI::IsVisible(const Console::LogData& line) const {
    if (ShowOnlyCommands && line.LogType) {
        return false;
    }
    if (!ShowOnlyCommands && line.LogType && HiddenCategories.contains(GetLogCategory(*line.LogType))) {
        return false;
    }
    if (SearchText.empty()) {
        return true;
    }
    return engine::Text::ToLower(line.Text).find(engine::Text::ToLower(SearchText)) != std::string::npos;
}

Console::LogData& ConsoleLogsUI::ShownLine(int index) const {
    const auto at = static_cast<std::size_t>(index);
    // Needs a list to be set and an index below GetNumberOfCells; at() throws for an index out of
    // range.
    return AllLogs->at(HasFilter() ? Logs.at(at) : at);
}

void ConsoleLogsUI::SetCategoryVisible(Console::LogCategory category, bool visible) {
    if (visible) {
        HiddenCategories.erase(category);
    } else {
        HiddenCategories.insert(category);
    }
    ApplyFilter(true);
}

void ConsoleLogsUI::SetSearch(const std::string& text) {
    SearchText = text;
    ApplyFilter(true);
}

void ConsoleLogsUI::ShowHideLogs(bool show) {
    ShowOnlyCommands = !show;
    ApplyFilter(true);
}

void ConsoleLogsUI::ToggleExpand(Console::LogData& line) {
    // The cached height belongs to the other state, so it is dropped before the list asks for
    // sizes again.
    line.CellSize = -1.0f;
    line.Expanded = !line.Expanded;
    ApplyFilter(false);
}

int ConsoleLogsUI::GetNumberOfCells() {
    if (HasFilter()) {
        return static_cast<int>(Logs.size());
    }
    return AllLogs != nullptr ? static_cast<int>(AllLogs->size()) : 0;
}

float ConsoleLogsUI::GetCellViewSize(int dataIndex) {
    Console::LogData& line = ShownLine(dataIndex);
    if (line.CellSize <= 0.0f) {
        line.CellSize = MeasureLine(line);
    }
    return line.CellSize;
}

Handle<engine::ListCell> ConsoleLogsUI::GetCellView(engine::RecyclingList& list, int dataIndex) {
    Console::LogData& line = ShownLine(dataIndex);
    const Handle<ConsoleLogCellUI> cell = list.GetCellView(line.LogType ? LogCell : TextCell);
    // The callback holds a handle and tests it on each click, so it does nothing once the view is
    // gone.
    cell->SetData(line, [view = Handle<ConsoleLogsUI>(this)](Console::LogData& toggled) {
        if (view) {
            view->ToggleExpand(toggled);
        }
    });
    return cell;
}

const ConsoleLogCellUI& ConsoleLogsUI::TemplateFor(const Console::LogData& line) const {
    return line.LogType ? *LogCell : *TextCell;
}

float ConsoleLogsUI::LayoutWidth(const ConsoleLogCellUI& cellTemplate) const {
    const engine::RectTransform& text = cellTemplate.Text->GetRectTransform();
    // The list's width is adjusted by the text's size delta, negative for a stretched text with
    // margins, and the list's padding: 800 - 40 - 20 gives 740. Without a positive result the
    // template's own width is used.
    const float width =
        Scroller->GetRectTransform().LocalRect().Width + text.SizeDelta().X - Scroller->Padding.Total().X;
    return width > 0.0f ? width : text.LocalRect().Width;
}

float ConsoleLogsUI::MeasureLine(const Console::LogData& line) const {
    const ConsoleLogCellUI& cellTemplate = TemplateFor(line);
    const bool collapsed = IsCollapsed(line);
    // Collapsed lines do not wrap, so they are measured at a width large enough to keep them on
    // one line. Expanded ones lose the copy button's inset, as they do in the cell.
    const float width = collapsed ? CollapsedWidth : LayoutWidth(cellTemplate) - cellTemplate.CopyButtonInset();
    float height = cellTemplate.Text->PreferredSize(GetDisplayText(line), width).Y;
    if (line.LogType) {
        height += TextHeightPadding;
    }
    if (line.Expanded) {
        // An expanded message is at least two lines high, even when its text fits on one.
        const float twoLines = cellTemplate.Text->PreferredSize("A\nA", CollapsedWidth).Y + TextHeightPadding;
        height = std::max(height, twoLines);
    }
    return height;
}

bool ConsoleLogsUI::IsCollapsed(const Console::LogData& line) {
    return line.LogType.has_value() && !line.Expanded;
}

std::string ConsoleLogsUI::GetDisplayText(const Console::LogData& line) {
    std::string text = line.Text;
    if (IsCollapsed(line)) {
        // Without a line feed, find returns npos and substr keeps the whole text.
        text = text.substr(0, text.find('\n'));
    }
    if (engine::Text::Length(text) > MaxDisplayLength) {
        text = engine::Text::Substring(text, 0, MaxDisplayLength - 1) + "…";
    }
    return text;
}

}
