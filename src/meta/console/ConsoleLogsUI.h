#pragma once

#include "core/services/Console.h"
#include "engine/scene/Component.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

class Label;

}

namespace game {

/// The console's log: the line list through its filters (hidden categories of captured messages, the console's own
/// lines only, a search text), each captured message collapsed to its first line until it is expanded.
class ConsoleLogsUI final : public Component {
public:
    static constexpr float BottomThreshold = 50.0f;
    static constexpr int MaxDisplayLength = 12000;
    static constexpr int ShownLines = 60;  ///< The newest visible lines that the label draws.

    const std::vector<Console::LogData>* AllLogs = nullptr;  ///< The console's own list, not a copy.
    std::vector<const Console::LogData*> Logs;               ///< The lines shown, in order.
    bool ShowOnlyCommands = false;
    std::set<Console::LogCategory> HiddenCategories;
    std::string SearchText;
    Handle<engine::Label> LogText;

    void ReloadData(const std::vector<Console::LogData>* lines, bool forceToEnd);
    void ApplyFilter(bool jumpToEnd);
    void SetCategoryVisible(Console::LogCategory category, bool visible);
    void SetSearch(const std::string& text);
    void ShowHideLogs(bool show);
    void ToggleExpand(Console::LogData& line);
    bool HasFilter() const;
    bool IsVisible(const Console::LogData& line) const;

    /// A captured message that is not expanded.
    static bool IsCollapsed(const Console::LogData& line);
    /// Its first line while collapsed, cut to 11999 characters and "…" when longer than 12000.
    static std::string GetDisplayText(const Console::LogData& line);

private:
    void Draw();
};

}
