#include "meta/console/ConsoleLogsUI.h"

#include "engine/format/Text.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(ConsoleLogsUI, Component) {
    FIELD(LogText);
}

void ConsoleLogsUI::ReloadData(const std::vector<Console::LogData>* lines, bool forceToEnd) {
    if (lines != nullptr) {
        AllLogs = lines;
    }
    // The label always shows the newest lines, so it is always at the bottom.
    ApplyFilter(forceToEnd);
}

void ConsoleLogsUI::ApplyFilter(bool jumpToEnd) {
    Logs.clear();
    if (AllLogs != nullptr) {
        for (const Console::LogData& line : *AllLogs) {
            if (!HasFilter() || IsVisible(line)) {
                Logs.push_back(&line);
            }
        }
    }
    Draw();
}

bool ConsoleLogsUI::HasFilter() const {
    return ShowOnlyCommands || !HiddenCategories.empty() || !SearchText.empty();
}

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
    line.CellSize = -1.0f;
    line.Expanded = !line.Expanded;
    ApplyFilter(false);
}

bool ConsoleLogsUI::IsCollapsed(const Console::LogData& line) {
    return line.LogType.has_value() && !line.Expanded;
}

std::string ConsoleLogsUI::GetDisplayText(const Console::LogData& line) {
    std::string text = line.Text;
    if (IsCollapsed(line)) {
        text = text.substr(0, text.find('\n'));
    }
    if (engine::Text::Length(text) > MaxDisplayLength) {
        text = engine::Text::Substring(text, 0, MaxDisplayLength - 1) + "…";
    }
    return text;
}

void ConsoleLogsUI::Draw() {
    if (!LogText) {
        return;
    }
    const std::size_t first = Logs.size() > ShownLines ? Logs.size() - ShownLines : 0;
    std::string text;
    for (std::size_t index = first; index < Logs.size(); ++index) {
        text += index > first ? "\n" : "";
        text += GetDisplayText(*Logs[index]);
    }
    LogText->SetText(text);
}

}
