#pragma once

#include "engine/object/Event.h"
#include "engine/object/Log.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

/// The developer console: modules of commands, the parsing and running of a command line, help, Tab completion,
/// fast calls and the list of lines the console shows. One per application; a second copy removes itself.
class Console final : public Component {
public:
    class SubModuleBase;

    /// Who may see a module or a command.
    enum class AccessGroup : std::uint8_t { User = 0, Admin = 1 };
    enum class LogCategory : std::uint8_t { Log = 0, Warning = 1, Error = 2 };
    enum class ParameterKind { Bool, Int32, Int64, Float, Text, Enumeration, Other };

    /// An argument converted from text for a command.
    using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string>;

    /// One line of the console.
    struct LogData {
        std::string Text;
        std::optional<std::string> CallStack;
        std::optional<engine::LogKind> LogType;
        float CellSize = -1.0f;
        bool Expanded = false;
    };

    struct FastCallItem {
        std::string Name;
        std::function<void()> Method;
    };

    /// A parameter of a command.
    struct Parameter {
        std::string Name;
        ParameterKind Kind = ParameterKind::Text;
        bool IsOptional = false;
        std::optional<std::string> Default;  ///< The text form of the default value.
        std::vector<std::string> EnumNames;  ///< The value names of an enumeration, in declaration order.
        std::string TypeName;                ///< Shown in help for a parameter of another kind.
    };

    /// A public method of a module class with its marks.
    struct Method {
        std::string Name;
        std::vector<Parameter> Parameters;
        bool Executable = false;
        std::string Help;
        std::optional<std::string> FastCall;
        std::optional<AccessGroup> Access;
        std::function<std::optional<std::string>(SubModuleBase& module, const std::vector<Value>& arguments)> Invoke;
    };

    /// A module class in the catalogue.
    struct ModuleClass {
        std::string Library;  ///< "Meta" or "Battle".
        std::string Namespace;
        std::string ClassName;
        bool IsAbstract = false;
        bool IsNested = false;
        std::function<Ref<Object>()> Factory;
        std::vector<std::string> Aliases;
        std::optional<AccessGroup> Access;
    };

    /// The console window as the console drives it.
    class IScreen : public virtual Object {
    public:
        virtual std::string GetInputText() const = 0;
        virtual void SetInputText(const std::string& text) = 0;
        virtual void MoveCaretToEnd() = 0;
        virtual void ReloadData(std::vector<LogData>& lines, bool forceToEnd) = 0;
        /// The last line of lines is new, and the dropped oldest lines left the front before it came.
        virtual void AppendData(std::vector<LogData>& lines, std::size_t dropped) = 0;
        virtual void ShowHideLogs(bool show) = 0;
        virtual void ShowConsole(std::vector<LogData>& lines) = 0;
        virtual void HideConsole() = 0;
        virtual bool IsActive() const = 0;
        virtual bool IsSearchFocused() const = 0;
        virtual void MovePrev() = 0;
        virtual void MoveNext() = 0;
    };

    /// The floating button that counts errors and opens the console.
    class IErrorButton : public virtual Object {
    public:
        virtual void Init(std::function<void()> clickAction, std::function<void()> reportAction) = 0;
        virtual void SetCounts(int errors, int warnings) = 0;
        virtual void SetVisible(bool visible) = 0;
    };

    static constexpr const char* ErrorButtonKey = "Console_ErrorButtonEnabled";
    static constexpr float ProductionHoldDuration = 6.0f;
    /// The most lines kept. Past it the oldest LogTrimCount lines go at once, so that trimming stays rare.
    static constexpr std::size_t MaxLogs = 5000;
    static constexpr std::size_t LogTrimCount = 500;
    static const std::vector<std::string> IgnoredCommands;

    int TouchCountToOpen = 5;
    int TouchCountToClose = 4;
    int TouchCountForOpen = 5;
    float ProductionHoldTime = 0.0f;
    bool ProductionJustOpened = false;
    Ref<IScreen> ScreenInstance;
    Ref<IErrorButton> ErrorButton;
    std::vector<LogData> Logs;
    int ErrorsCount = 0;
    int WarningsCount = 0;
    std::map<std::string, Ref<SubModuleBase>> Modules;
    std::map<std::string, Ref<SubModuleBase>> ModulesUnique;
    AccessGroup AccessMode = AccessGroup::User;
    bool State = false;
    std::vector<Ref<SubModuleBase>> LoadedModules;
    bool Started = false;

    /// The console, the first one created, or none.
    static Console* Instance();
    static engine::Event<const std::string&>& OnCommandExecuted();

    /// The classes that the console may load; each library registers its own.
    static void RegisterModule(ModuleClass moduleClass);
    static const std::vector<ModuleClass>& Catalogue();
    /// Makes the console window; without one installed the console runs without a window.
    static void SetScreenFactory(std::function<Ref<IScreen>(Console& console)> factory);
    static void SetErrorButtonFactory(std::function<Ref<IErrorButton>(Console& console)> factory);
    /// Whether the player lets the error button show; kept in the preferences.
    static bool ErrorButtonEnabled();
    static void SetErrorButtonEnabled(bool enabled);

    static void Command(const std::string& line);
    static void EnableAdmin();
    static const std::vector<Ref<SubModuleBase>>* GetLoadedModules();
    static SubModuleBase* GetModule(const std::string& name);
    static std::vector<FastCallItem> GetAllFastCalls();
    static void Clear(bool logsOnly);
    static void ShowHideLogs(bool show);
    static bool IsIgnoredCommand(const std::string& line);
    static std::vector<std::string> GetCmdArgs(std::string& line, std::string& firstWord,
                                               std::vector<std::string>& arguments, bool dropEmpty);
    static std::vector<std::string> GetHelp(const SubModuleBase& module, const std::string& start, bool distinct,
                                            bool namesOnly);
    static std::vector<Method> GetModuleMethods(const SubModuleBase& module);

    void AddLine(const std::string& format, const std::vector<std::string>& arguments = {});
    void OnCommand(const std::string& line);
    bool Call(const std::string& line, SubModuleBase& module, std::vector<std::string> arguments);
    void ShowHelp(const SubModuleBase& module);
    void ShowHelp(const std::optional<std::string>& moduleName, const std::vector<std::string>& names,
                  const std::vector<std::string>& comments);
    void ShowHelpList(const std::vector<std::string>& names, const std::vector<std::string>& comments);
    void AddCommandNotFound(const std::string& line);
    void DoAutoComplete();
    AccessGroup GetAccessGroup() const { return AccessMode; }
    void StartAll();
    void ImportModules(const std::string& group);
    std::vector<std::pair<std::string, Ref<SubModuleBase>>> GetModules(const std::string& group);

    /// The window, made on first use; none when it cannot be made.
    IScreen* Screen();
    void AddLogData(LogData line);
    /// Brings the engine's log messages into the line list; registered once however often it runs.
    /// Drops the oldest lines once there are more than MaxLogs; gives how many went.
    std::size_t TrimLogs();
    void SubscribeToLogs();
    void CreateErrorButton();
    void SetErrorButtonActive(bool active);
    void UpdateErrorButtonCounts();
    void Show();
    void Hide();
    void Toggle();
    void ShowByButton();
    /// The held-fingers gesture that opens the console and the finger count that closes it.
    void UpdateMobileInput();

private:
    std::vector<std::string> _moduleOrder;  ///< Keys of Modules in insertion order.
    std::vector<std::string> _uniqueOrder;  ///< Keys of ModulesUnique in insertion order.
    bool _screenTried = false;
    std::optional<engine::Subscription> _logSubscription;
    std::optional<engine::Subscription> _fingerDown;
    std::optional<engine::Subscription> _fingerUp;
    int _fingers = 0;

    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenAppQuits() override;
    void EachFrame() override;
    void UpdateKeyboard();

    void PutModule(const std::string& key, const Ref<SubModuleBase>& module);
    void ListModules();
    bool TryCall(const Method& method, SubModuleBase& module, const std::vector<std::string>& arguments, int count,
                 bool& invoked);
    void DestroyModules();
    void OnLogMessage(const engine::LogMessage& message);
    void UnsubscribeFromLogs();
};

/// Fills a format's placeholders {0}, {1} ... with the arguments.
std::string FormatConsoleText(const std::string& format, const std::vector<std::string>& arguments);

/// The category of an engine log kind.
Console::LogCategory GetLogCategory(engine::LogKind kind);

}
