#pragma once

#include "core/services/Console.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {

class Label;
class TextInput;
class Toggle;

}

namespace game {

class Button;
class ConsoleLogsUI;
class IConsoleScreenHandler;
class ConsoleSuggestions;

/// The console window: the lines, the command line with its history, the fast-call buttons and the player line.
class ConsoleScreen final : public Component, public Console::IScreen {
public:
    static constexpr const char* TemplateName = "ConsoleScreen";
    static constexpr const char* CommandHistoryKey = "ConsoleCommandHistory";
    static constexpr int MaxHistoryCount = 50;

    Handle<Button> FastButtonRef;
    Handle<engine::TextInput> InputField;
    Handle<ConsoleLogsUI> Logs;
    Handle<engine::Label> PlayerData;
    Handle<Button> CopyPlayerId;
    Handle<Button> HistoryPrev;
    Handle<Button> HistoryNext;
    Handle<engine::Toggle> LogFilter;
    Handle<engine::Toggle> WarningFilter;
    Handle<engine::Toggle> ErrorFilter;
    Handle<engine::TextInput> SearchField;
    Handle<IConsoleScreenHandler> ConsoleHandler;
    Ref<ConsoleSuggestions> Suggestions;

    int CurrentCommandIndex = -1;
    std::vector<std::string> Commands;
    int ShownFrame = -1;

    /// Makes the window under the console, hidden.
    static Ref<Console::IScreen> Create(Console& console);

    std::string GetInputText() const override;
    void SetInputText(const std::string& text) override;
    void MoveCaretToEnd() override;
    void ReloadData(std::vector<Console::LogData>& lines, bool forceToEnd) override;
    void AppendData(std::vector<Console::LogData>& lines, std::size_t dropped) override;
    void ShowHideLogs(bool show) override;
    void ShowConsole(std::vector<Console::LogData>& lines) override;
    void HideConsole() override;
    bool IsActive() const override { return _isActive; }
    bool IsSearchFocused() const override;
    void MovePrev() override;
    void MoveNext() override;

    void AddToHistory(const std::string& line);
    void UpdateFastButtons();
    void UpdatePlayerData();
    bool IgnoreInput() const;

private:
    bool _isActive = false;

    void SetUp();
    void LoadHistory();
    void SaveHistory();
    /// A line counts as submitted when Enter ended the editing; the desktop has no on-screen keyboard.
    static bool WasSubmitted();
    void OnEndEdit(const std::string& text);
    void ShowHistoryEntry();
    void ConnectFilters();
};

}
