#pragma once

#include "core/services/Console.h"
#include "engine/scene/Component.h"
#include "engine/ui/RecyclingList.h"

#include <set>
#include <string>
#include <vector>

namespace game {

class ConsoleLogCellUI;

/// The console's log: the line list through its filters (hidden categories of captured messages, the console's own
/// lines only, a search text) in a scrolling list of reused cells, each captured message collapsed to its first line
/// until it is expanded. At the bottom it follows new lines; scrolled up, it stays where it is.
class ConsoleLogsUI final : public Component, public engine::IListSource {
public:
    static constexpr float BottomThreshold = 50.0f;
    static constexpr float CollapsedWidth = 10000.0f;
    static constexpr int MaxDisplayLength = 12000;

    std::vector<Console::LogData>* AllLogs = nullptr;  ///< The console's own list, not a copy.
    /// The places in AllLogs of the lines shown while a filter is on; without one the view reads AllLogs itself and
    /// this stays empty.
    std::vector<std::size_t> Logs;
    bool ShowOnlyCommands = false;
    std::set<Console::LogCategory> HiddenCategories;
    std::string SearchText;
    bool SizesDirty = false;
    float TextHeightPadding = 0.0f;
    Handle<engine::RecyclingList> Scroller;
    Handle<ConsoleLogCellUI> LogCell;   ///< The template of captured messages.
    Handle<ConsoleLogCellUI> TextCell;  ///< The template of the console's own lines.

    void ReloadData(std::vector<Console::LogData>* lines, bool forceToEnd);
    /// Filters only the new last line, after dropping the places of the lines that left the front; it follows the end
    /// when the view was at the bottom.
    void AppendData(std::vector<Console::LogData>* lines, std::size_t dropped);
    void ApplyFilter(bool jumpToEnd);
    void SetCategoryVisible(Console::LogCategory category, bool visible);
    void SetSearch(const std::string& text);
    void ShowHideLogs(bool show);
    void ToggleExpand(Console::LogData& line);
    /// Within 50 units of the end, or nothing to scroll.
    bool IsAtBottom() const;
    bool HasFilter() const;
    bool IsVisible(const Console::LogData& line) const;
    /// The shown line at that index.
    Console::LogData& ShownLine(int index) const;

    int GetNumberOfCells() override;
    float GetCellViewSize(int dataIndex) override;
    Handle<engine::ListCell> GetCellView(engine::RecyclingList& list, int dataIndex) override;

    /// A captured message that is not expanded.
    static bool IsCollapsed(const Console::LogData& line);
    /// Its first line while collapsed, cut to 11999 characters and "…" when longer than 12000.
    static std::string GetDisplayText(const Console::LogData& line);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenRectChanged() override;

    void ResizeScroller(bool keepPosition);
    /// Lays the list out again and, when asked, jumps to its last line.
    void ShowLines(bool jumpToEnd);
    void DropShown(std::size_t dropped);
    float MeasureLine(const Console::LogData& line) const;
    float LayoutWidth(const ConsoleLogCellUI& cellTemplate) const;
    const ConsoleLogCellUI& TemplateFor(const Console::LogData& line) const;
};

}
