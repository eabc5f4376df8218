/*
 * Runs the console's window: command entry with a recallable history, log filters, shortcut
 * buttons and player data. Create makes the screen, wires its controls through SetUp and leaves it
 * hidden; ShowConsole then refreshes the contents each time it opens. A submitted line goes from
 * OnEndEdit into the stored history and on to Console::Command. Log lines and filter changes are
 * passed to the logs view, and an optional handler is told when the screen opens or closes.
 */
#include "meta/console/ConsoleScreen.h"

#include "engine/format/Text.h"
#include "engine/input/Keyboard.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "meta/console/ConsoleLogsUI.h"
#include "meta/console/ConsoleSuggestions.h"
#include "meta/console/IConsoleScreenHandler.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(ConsoleScreen, Component) {
    FIELD(FastButtonRef);
    FIELD(InputField);
    FIELD(Logs);
    FIELD(PlayerData);
    FIELD(CopyPlayerId);
    FIELD(HistoryPrev);
    FIELD(HistoryNext);
    FIELD(LogFilter);
    FIELD(WarningFilter);
    FIELD(ErrorFilter);
    FIELD(SearchField);
    FIELD(ConsoleHandler).Optional();
}

Ref<Console::IScreen> ConsoleScreen::Create(Console& console) {
    const Handle<SceneObject> original = Templates::Load(TemplateName);
    if (!original) {
        return {};
    }
    const Handle<SceneObject> made = Instantiate(original, console.GetTransform());
    const Handle<ConsoleScreen> screen = made->GetComponent<ConsoleScreen>();
    if (!screen) {
        Destroy(made);
        return {};
    }
    screen->SetUp();
    // This goes through the normal hiding path, so a handler receives OnHide once before the first
    // OnShow.
    screen->HideConsole();
    return Ref<Console::IScreen>(screen.Get());
}

void ConsoleScreen::SetUp() {
    LoadHistory();
    InputField->SetTextWithoutNotify("");
    InputField->OnEndEdit.Add([this](const std::string& text) { OnEndEdit(text); });
    // The filter is asked for each character, so typing is refused for as long as IgnoreInput
    // holds.
    InputField->Filter = [this](char32_t) { return !IgnoreInput(); };
    CopyPlayerId->onClick().Add([this] {
        if (ConsoleHandler) {
            ConsoleHandler->CopyPlayerId();
        }
    });
    HistoryPrev->onClick().Add([this] { MovePrev(); });
    HistoryNext->onClick().Add([this] { MoveNext(); });
    ConnectFilters();
    Suggestions = New<ConsoleSuggestions>(InputField);
}

void ConsoleScreen::ConnectFilters() {
    const std::pair<Handle<engine::Toggle>, Console::LogCategory> filters[] = {
        {LogFilter, Console::LogCategory::Log},
        {WarningFilter, Console::LogCategory::Warning},
        {ErrorFilter, Console::LogCategory::Error},
    };
    for (const auto& [toggle, category] : filters) {
        // All categories start visible, which matches the empty set of hidden categories in the
        // logs view.
        toggle->SetIsOnWithoutNotify(true);
        toggle->OnValueChanged.Add([this, category](bool visible) { Logs->SetCategoryVisible(category, visible); });
    }
    SearchField->SetTextWithoutNotify("");
    SearchField->OnValueChanged.Add([this](const std::string& text) { Logs->SetSearch(text); });
}

bool ConsoleScreen::IsSearchFocused() const {
    return SearchField->IsFocused();
}

bool ConsoleScreen::IgnoreInput() const {
    // A console shown in frame 100 ignores input in frames 100 and 101 and accepts it from 102,
    // which keeps a character typed at the moment of opening out of the field.
    return engine::Time::FrameCount() <= ShownFrame + 1;
}

std::string ConsoleScreen::GetInputText() const {
    return InputField->GetText();
}

void ConsoleScreen::SetInputText(const std::string& text) {
    InputField->SetText(text);
}

void ConsoleScreen::MoveCaretToEnd() {
    InputField->MoveCaretToEnd();
    InputField->Focus();
}

void ConsoleScreen::ReloadData(std::vector<Console::LogData>& lines, bool forceToEnd) {
    Logs->ReloadData(&lines, forceToEnd);
}

void ConsoleScreen::AppendData(std::vector<Console::LogData>& lines, std::size_t dropped) {
    Logs->AppendData(&lines, dropped);
}

void ConsoleScreen::ShowHideLogs(bool show) {
    Logs->ShowHideLogs(show);
}

void ConsoleScreen::ShowConsole(std::vector<Console::LogData>& lines) {
    _isActive = true;
    // With -1 no history entry is selected: MovePrev then starts at the newest entry and MoveNext
    // at the oldest.
    CurrentCommandIndex = -1;
    // Set before the input field gets the focus, so the character filter is already in force by
    // then.
    ShownFrame = engine::Time::FrameCount();
    GetSceneObject().SetActive(true);
    ReloadData(lines, true);
    UpdateFastButtons();
    UpdatePlayerData();
    InputField->Focus();
    if (ConsoleHandler) {
        ConsoleHandler->OnShow();
    }
}

void ConsoleScreen::HideConsole() {
    _isActive = false;
    GetSceneObject().SetActive(false);
    if (ConsoleHandler) {
        ConsoleHandler->OnHide();
    }
}

bool ConsoleScreen::WasSubmitted() {
    if (!engine::Keyboard::IsPresent()) {
        return false;
    }
    return engine::Keyboard::WasPressed(engine::Key::Enter) || engine::Keyboard::WasPressed(engine::Key::NumpadEnter);
}

void ConsoleScreen::OnEndEdit(const std::string& text) {
    // Editing can also end without Enter, for instance when the field loses focus; the text then
    // stays and nothing runs.
    if (text.empty() || !WasSubmitted()) {
        return;
    }
    // Cleared before the command runs, so that text a command puts into the field is kept. The
    // silent setter raises no change event, which is why the suggestions are refreshed by hand.
    InputField->SetTextWithoutNotify("");
    Suggestions->Refresh("");
    if (!Console::IsIgnoredCommand(text)) {
        // Recorded before it runs, so the line can be recalled whatever the command does.
        AddToHistory(text);
        CurrentCommandIndex = -1;
        Console::Command(text);
    }
    InputField->Focus();
}

void ConsoleScreen::AddToHistory(const std::string& line) {
    std::string entry = line;
    // Trailing whitespace is cut so that "help" and "help " share one entry. The cast matters
    // because std::isspace is undefined for negative char values.
    while (!entry.empty() && std::isspace(static_cast<unsigned char>(entry.back()))) {
        entry.pop_back();
    }
    if (entry.empty()) {
        return;
    }
    // A repeated command moves to the end instead of appearing twice: adding a to {a, b, c} gives
    // {b, c, a}.
    std::erase(Commands, entry);
    Commands.push_back(entry);
    if (static_cast<int>(Commands.size()) > MaxHistoryCount) {
        // Removes from the front, so the newest MaxHistoryCount entries remain.
        Commands.erase(Commands.begin(), Commands.end() - MaxHistoryCount);
    }
    SaveHistory();
}

void ConsoleScreen::SaveHistory() {
    std::string joined;
    for (const std::string& command : Commands) {
        if (!joined.empty()) {
            joined += "\n";
        }
        joined += command;
    }
    engine::Preferences::SetString(CommandHistoryKey, joined);
    engine::Preferences::Flush();
}

void ConsoleScreen::LoadHistory() {
    Commands.clear();
    const std::string stored = engine::Preferences::GetString(CommandHistoryKey, "");
    std::size_t start = 0;
    // For "help\nclear" the first pass takes "help" and moves start to 5; the second finds no line
    // feed, takes "clear" and stops. Empty pieces and ignored commands are left out.
    while (start <= stored.size() && !stored.empty()) {
        const std::size_t end = stored.find('\n', start);
        const std::string piece = stored.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty() && !Console::IsIgnoredCommand(piece)) {
            Commands.push_back(piece);
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
}

void ConsoleScreen::MovePrev() {
    if (Commands.empty()) {
        return;
    }
    --CurrentCommandIndex;
    // Both -1 and 0 lead to a negative index, so stepping back from the oldest entry wraps to the
    // newest.
    if (CurrentCommandIndex < 0) {
        CurrentCommandIndex = static_cast<int>(Commands.size()) - 1;
    }
    ShowHistoryEntry();
}

void ConsoleScreen::MoveNext() {
    if (Commands.empty()) {
        return;
    }
    ++CurrentCommandIndex;
    if (CurrentCommandIndex >= static_cast<int>(Commands.size())) {
        CurrentCommandIndex = 0;
    }
    ShowHistoryEntry();
}

void ConsoleScreen::ShowHistoryEntry() {
    // Both callers have already checked that the history is not empty and brought the index into
    // range.
    InputField->SetText(Commands[CurrentCommandIndex]);
    MoveCaretToEnd();
}

void ConsoleScreen::UpdateFastButtons() {
    Transform& row = *FastButtonRef->GetTransform().Parent();
    // Everything in the row except the template is destroyed, so other controls cannot live there.
    // Counting down keeps the remaining indices valid even if a child leaves the row at once.
    for (int index = row.ChildCount() - 1; index >= 0; --index) {
        Transform& child = row.Child(index);
        if (&child != &FastButtonRef->GetTransform()) {
            Destroy(child.GetSceneObject());
        }
    }
    FastButtonRef->onClick().Clear();
    // The template is switched on while it is copied, so the copies start visible, and it is
    // hidden again after the loop.
    FastButtonRef->GetSceneObject().SetActive(true);
    for (const Console::FastCallItem& call : Console::GetAllFastCalls()) {
        const Handle<Button> copy = Instantiate(FastButtonRef, Handle<Transform>(&row));
        if (const Handle<engine::Label> label = copy->GetComponentInChildren<engine::Label>()) {
            label->SetText(call.Name);
        }
        copy->onClick().Add(call.Method);
    }
    FastButtonRef->GetSceneObject().SetActive(false);
}

void ConsoleScreen::UpdatePlayerData() {
    // Without a handler the text is emptied.
    PlayerData->SetText(ConsoleHandler ? ConsoleHandler->GetPlayerData() : std::string());
}

}
