/*
 * Runs typed commands against registered modules and keeps the lines shown on the screen, to which
 * engine log messages are added on developers' devices. A line goes from Command to OnCommand,
 * which splits it, lets modules rewrite it, finds a module by the first word and hands the rest to
 * Call; TryCall then converts the arguments and invokes a method. Modules are made late, by the
 * first command or the first opening, so their classes must be registered before that. The static
 * operations work on the one live console held in a file-level pointer.
 */
#include "core/services/Console.h"

#include "core/services/ApplicationConfig.h"
#include "core/services/SubModuleBase.h"
#include "engine/format/Text.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touch.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace game {

DESCRIBE(Console, Component) {
    FIELD(TouchCountToOpen);
    FIELD(TouchCountToClose);
}

// Compared with the whole trimmed line, so "+" is ignored but "+5" is not.
const std::vector<std::string> Console::IgnoredCommands = {"`", "+", "-", "]"};

static Console* instance = nullptr;
static std::function<Ref<Console::IScreen>(Console&)> screenFactory;
static std::function<Ref<Console::IErrorButton>(Console&)> errorButtonFactory;

// Only the pointer is cleared. The factories and the catalogue stay, so what was registered once
// still holds for the next console.
ON_RESET {
    instance = nullptr;
}

// A function's static is made on first use, so a class can be registered during static
// initialisation, whatever the order in which source files are initialised.
static std::vector<Console::ModuleClass>& MutableCatalogue() {
    static std::vector<Console::ModuleClass> catalogue;
    return catalogue;
}

static const std::string separatorLine = "----------------------------------------------";

// Replaces {0}, {1} and so on, each as often as it occurs: "{0}-{0}" with "a" gives "a-a". A
// placeholder without an argument stays in the text as written.
std::string FormatConsoleText(const std::string& format, const std::vector<std::string>& arguments) {
    std::string text = format;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string placeholder = "{" + std::to_string(index) + "}";
        std::size_t at = text.find(placeholder);
        while (at != std::string::npos) {
            text.replace(at, placeholder.size(), arguments[index]);
            // The search goes on behind the inserted text. An argument that itself contains "{0}"
            // would otherwise be replaced again without end.
            at = text.find(placeholder, at + arguments[index].size());
        }
    }
    return text;
}

Console::LogCategory GetLogCategory(engine::LogKind kind) {
    switch (kind) {
    case engine::LogKind::Error:
    case engine::LogKind::Assert:
    case engine::LogKind::Exception:
        return Console::LogCategory::Error;
    case engine::LogKind::Warning:
        return Console::LogCategory::Warning;
    default:
        return Console::LogCategory::Log;
    }
}

// A text shorter than the start compares as unequal, so no length check is needed. An empty start
// matches every text.
static bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// Turns each run of white space into one space, also at the ends. Pieces were already split at
// spaces, so this concerns tabs and the like: "a", two tabs, "b" becomes "a b".
static std::string CollapseWhiteSpace(const std::string& piece) {
    std::string word;
    bool inSpace = false;
    for (const char character : piece) {
        if (std::isspace(static_cast<unsigned char>(character))) {
            inSpace = true;
            continue;
        }
        if (inSpace) {
            word += ' ';
        }
        inSpace = false;
        word += character;
    }
    if (inSpace) {
        word += ' ';
    }
    return word;
}

// Joins the half-open range from..to; an empty range gives an empty text.
static std::string JoinWords(const std::vector<std::string>& words, std::size_t from, std::size_t to,
                             const std::string& separator) {
    std::string text;
    for (std::size_t index = from; index < to; ++index) {
        if (index > from) {
            text += separator;
        }
        text += words[index];
    }
    return text;
}

// ---- registry ----

Console* Console::Instance() {
    return instance;
}

engine::Event<const std::string&>& Console::OnCommandExecuted() {
    static engine::Event<const std::string&> event;
    return event;
}

// Modules keep a pointer to their entry in this vector (see GetModules), and push_back may move
// the entries. All classes therefore have to be registered before the first import.
void Console::RegisterModule(ModuleClass moduleClass) {
    MutableCatalogue().push_back(std::move(moduleClass));
}

const std::vector<Console::ModuleClass>& Console::Catalogue() {
    return MutableCatalogue();
}

void Console::SetScreenFactory(std::function<Ref<IScreen>(Console& console)> factory) {
    screenFactory = std::move(factory);
}

void Console::SetErrorButtonFactory(std::function<Ref<IErrorButton>(Console& console)> factory) {
    errorButtonFactory = std::move(factory);
}

// Off until it has been switched on, since a missing preference reads as 0.
bool Console::ErrorButtonEnabled() {
    return engine::Preferences::GetInt(ErrorButtonKey, 0) == 1;
}

void Console::SetErrorButtonEnabled(bool enabled) {
    engine::Preferences::SetInt(ErrorButtonKey, enabled ? 1 : 0);
    engine::Preferences::Flush();
    // The button is shown only while the window is closed. SetErrorButtonActive reads the
    // preference back, so this has to follow the write above.
    if (instance) {
        instance->SetErrorButtonActive(!instance->State);
    }
}

// ---- lifecycle ----

void Console::WhenCreated() {
    // The first console wins. A later one removes its whole scene object before it subscribes to
    // anything, which is why WhenDestroyed and EachFrame begin by comparing the pointer.
    if (instance) {
        Destroy(GetSceneObject());
        return;
    }
    instance = this;
    TouchCountForOpen = TouchCountToOpen;
    _fingerDown = engine::Touch::OnFingerDown().Add([this](const engine::Finger&) { ++_fingers; });
    // The count stops at 0, because a finger that was already down when the console subscribed
    // sends an up without a counted down.
    _fingerUp =
        engine::Touch::OnFingerUp().Add([this](const engine::Finger&) { _fingers = std::max(0, _fingers - 1); });
    // On other devices engine messages are not collected, and no error button is made here.
    if (ApplicationConfig::IsDeveloper()) {
        SubscribeToLogs();
    }
}

void Console::WhenDestroyed() {
    // A rejected duplicate never set its finger subscriptions, so it must leave before they are
    // dereferenced below, and it must not clear the pointer of the live console.
    if (instance != this) {
        return;
    }
    // Modules go first, while the pointer is still set, so their OnDestroy can still use the
    // static operations. The handlers removed next capture this and must not outlive it.
    DestroyModules();
    UnsubscribeFromLogs();
    engine::Touch::OnFingerDown().Remove(*_fingerDown);
    engine::Touch::OnFingerUp().Remove(*_fingerUp);
    instance = nullptr;
}

void Console::WhenAppQuits() {
    DestroyModules();
}

// Emptying the list makes a second call do nothing, so a quit followed by destruction tells a
// module only once.
void Console::DestroyModules() {
    for (const auto& module : LoadedModules) {
        module->OnDestroy();
    }
    LoadedModules.clear();
}

// ---- class-wide operations ----

void Console::Command(const std::string& line) {
    if (!instance) {
        engine::Log::Warning("[ Console ] No console to run: " + line);
        return;
    }
    // The line is echoed first, so whatever the command prints appears below it.
    instance->AddLine(line);
    instance->OnCommand(line);
}

void Console::EnableAdmin() {
    if (!instance) {
        return;
    }
    // Clearing Started makes the next command or opening run StartAll again, which now also finds
    // the administrator's modules. ImportModules skips the keys that it already has, so existing
    // modules keep their instances and state.
    instance->AccessMode = AccessGroup::Admin;
    instance->Started = false;
}

const std::vector<Ref<Console::SubModuleBase>>* Console::GetLoadedModules() {
    // Started is set only after StartAll returns, so during the first start modules get nothing
    // from here or from GetModule. The pointer leads to the live list, which a later import
    // extends.
    if (!instance || !instance->Started) {
        return nullptr;
    }
    return &instance->LoadedModules;
}

Console::SubModuleBase* Console::GetModule(const std::string& name) {
    if (!instance || !instance->Started) {
        return nullptr;
    }
    // Aliases are keys too, so a module is found by its name or by an alias. The text must match
    // in case, as nothing is lowered here.
    const auto found = instance->Modules.find(name);
    return found == instance->Modules.end() ? nullptr : found->second.Get();
}

// Collects the methods that can be run from a button: those without parameters that have a
// FastCall text. An empty FastCall text means that the method's own name is the label.
std::vector<Console::FastCallItem> Console::GetAllFastCalls() {
    std::vector<FastCallItem> calls;
    if (!instance) {
        return calls;
    }
    // An administrator's button is hidden from a user, as the administrator's commands are.
    const bool admin = instance->AccessMode == AccessGroup::Admin;
    // The order holds aliases as well, so a module with two aliases is visited three times. The
    // check for a known name below keeps its buttons from appearing again; across modules, the
    // first one to use a label keeps it.
    for (const auto& key : instance->_moduleOrder) {
        Ref<SubModuleBase> module = instance->Modules.at(key);
        // Having a reason at all hides the buttons here, even an empty one, whereas Call refuses
        // only for a reason with text.
        if (module->LockExecuteReason()) {
            continue;
        }
        for (const Method& method : module->GetMethods()) {
            if (!method.Parameters.empty() || !method.FastCall) {
                continue;
            }
            if (method.Access == AccessGroup::Admin && !admin) {
                continue;
            }
            const std::string name = method.FastCall->empty() ? method.Name : *method.FastCall;
            const bool known =
                std::any_of(calls.begin(), calls.end(), [&](const FastCallItem& call) { return call.Name == name; });
            if (known) {
                continue;
            }
            auto invoke = method.Invoke;
            // The closure holds its own Ref and its own copy of the function, so the button works
            // after this list of methods is gone.
            calls.push_back({name, [module, invoke] { invoke(*module, {}); }});
        }
    }
    return calls;
}

void Console::Clear(bool logsOnly) {
    if (!instance) {
        return;
    }
    auto& logs = instance->Logs;
    if (logsOnly) {
        // Only lines that came through OnLogMessage have a LogType, so commands and their output
        // stay.
        std::erase_if(logs, [](const LogData& line) { return line.LogType.has_value(); });
    } else {
        logs.clear();
    }
    // Both branches remove every captured message, so the counts restart at zero in either case.
    instance->ErrorsCount = 0;
    instance->WarningsCount = 0;
    instance->UpdateErrorButtonCounts();
    // A hidden screen needs no reload here, because Show hands it the whole list.
    if (instance->ScreenInstance && instance->ScreenInstance->IsActive()) {
        instance->ScreenInstance->ReloadData(logs, false);
    }
}

void Console::ShowHideLogs(bool show) {
    if (!instance || !instance->ScreenInstance) {
        return;
    }
    instance->ScreenInstance->ShowHideLogs(show);
    instance->ScreenInstance->ReloadData(instance->Logs, false);
}

bool Console::IsIgnoredCommand(const std::string& line) {
    const std::string trimmed = engine::Text::Trim(line);
    return std::find(IgnoredCommands.begin(), IgnoredCommands.end(), trimmed) != IgnoredCommands.end();
}

// Splits a line into words, treating a quoted stretch as one, and returns them all; arguments gets
// those after the first. The caller's line is itself trimmed and cut at the first line break. For
// example, say "a b" c gives the words say, a b and c. With dropEmpty false, two spaces in a row
// leave an empty word between them.
std::vector<std::string> Console::GetCmdArgs(std::string& line, std::string& firstWord,
                                             std::vector<std::string>& arguments, bool dropEmpty) {
    line = engine::Text::Trim(line);
    const std::size_t lineBreak = line.find('\n');
    if (lineBreak != std::string::npos) {
        line = line.substr(0, lineBreak);
    }
    // Set already here for a blank line, where dropEmpty leaves no pieces and firstWord has to end
    // up empty.
    firstWord = engine::Text::ToLower(line);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = line.find(' ', start);
        const std::string piece = line.substr(start, space == std::string::npos ? std::string::npos : space - start);
        if (!piece.empty() || !dropEmpty) {
            pieces.push_back(piece);
        }
        if (space == std::string::npos) {
            break;
        }
        start = space + 1;
    }
    if (!pieces.empty()) {
        firstWord = engine::Text::ToLower(pieces.front());
    }
    std::vector<std::string> words;
    std::optional<std::size_t> quoteStart;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const std::string& piece = pieces[index];
        const bool opens = !piece.empty() && piece.front() == '"';
        if (opens) {
            quoteStart = index;
        }
        if (!quoteStart) {
            words.push_back(CollapseWhiteSpace(piece));
            continue;
        }
        // A lone quote mark can open a stretch but not close it in the same piece, hence the size
        // check. A piece such as "a" with both marks opens and closes at once.
        const bool closes = !piece.empty() && piece.back() == '"' && (!opens || piece.size() > 1);
        if (!closes) {
            continue;
        }
        // Pieces were split at single spaces, so joining them with one restores the quoted text,
        // except for spaces lost to dropEmpty. The next line cuts off the two marks.
        std::string joined = JoinWords(pieces, *quoteStart, index + 1, " ");
        words.push_back(joined.substr(1, joined.size() - 2));
        quoteStart.reset();
    }
    arguments.clear();
    if (words.size() > 1) {
        arguments.assign(words.begin() + 1, words.end());
    }
    return words;
}

// Help and Call both take their methods from here, so a command that the user may not see cannot
// be run by typing it either: it is reported as not found. Without a console the user's rights
// apply.
std::vector<Console::Method> Console::GetModuleMethods(const SubModuleBase& module) {
    const bool admin = instance && instance->AccessMode == AccessGroup::Admin;
    std::vector<Method> visible;
    for (Method& method : module.GetMethods()) {
        if (!method.Executable || (method.Access == AccessGroup::Admin && !admin)) {
            continue;
        }
        visible.push_back(std::move(method));
    }
    return visible;
}

// Builds the hint for one parameter, with a letter for its kind. An optional Int32 called count
// with default 1 gives [i:count, then a coloured [default:1], then the closing bracket.
static std::string ParameterHelp(const Console::Parameter& parameter) {
    std::string text;
    switch (parameter.Kind) {
    case Console::ParameterKind::Bool:
        text = "[b:" + parameter.Name;
        break;
    case Console::ParameterKind::Int32:
        text = "[i:" + parameter.Name;
        break;
    case Console::ParameterKind::Int64:
        text = "[l:" + parameter.Name;
        break;
    case Console::ParameterKind::Float:
        text = "[f:" + parameter.Name;
        break;
    case Console::ParameterKind::Enumeration:
        text = "[e:" + parameter.Name;
        break;
    case Console::ParameterKind::Text:
        text = "[s:" + parameter.Name;
        break;
    case Console::ParameterKind::Other:
        text = "[" + parameter.TypeName + ":" + parameter.Name;
        break;
    }
    if (parameter.IsOptional) {
        text += "<color=#aaffaa>[default:" + parameter.Default.value_or("null") + "]</color>";
    }
    return text + "]";
}

// The start is compared with lowered names, so it must be in lower case itself; an empty one
// selects all. With distinct, overloads of the same name give one entry, that of the first;
// without it each overload is listed with its own parameters.
std::vector<std::string> Console::GetHelp(const SubModuleBase& module, const std::string& start, bool distinct,
                                          bool namesOnly) {
    std::vector<std::string> entries;
    std::vector<std::string> seen;
    for (const Method& method : GetModuleMethods(module)) {
        const std::string name = engine::Text::ToLower(method.Name);
        if (!start.empty() && !StartsWith(name, start)) {
            continue;
        }
        if (distinct && std::find(seen.begin(), seen.end(), name) != seen.end()) {
            continue;
        }
        seen.push_back(name);
        if (namesOnly) {
            entries.push_back(name);
            continue;
        }
        std::string entry = name;
        if (!method.Parameters.empty()) {
            entry += "\t";
            for (const Parameter& parameter : method.Parameters) {
                entry += ParameterHelp(parameter);
            }
        }
        if (!method.Help.empty()) {
            entry += "\t<color=grey>// " + method.Help + "</color>";
        }
        entries.push_back(entry);
    }
    return entries;
}

// ---- lines ----

void Console::AddLine(const std::string& format, const std::vector<std::string>& arguments) {
    // The line has no LogType, which marks it as console text and not as a captured message.
    LogData line;
    line.Text = arguments.empty() ? format : FormatConsoleText(format, arguments);
    AddLogData(std::move(line));
}

// Every new line passes through here, so trimming and the screen stay in step. The screen is told
// how many lines left the front, as the positions of the remaining ones have shifted by that
// number.
void Console::AddLogData(LogData line) {
    Logs.push_back(std::move(line));
    const std::size_t dropped = TrimLogs();
    if (ScreenInstance && ScreenInstance->IsActive()) {
        ScreenInstance->AppendData(Logs, dropped);
    }
}

std::size_t Console::TrimLogs() {
    if (Logs.size() <= MaxLogs) {
        return 0;
    }
    // Cuts below the limit, so that a full list is not shifted for every new line. With a limit of
    // 1000 and a trim count of 100, 1001 lines lose 100 + 1001 - 1000 = 101 and 900 remain. The
    // minimum covers a trim count larger than the limit.
    const std::size_t dropped = std::min(Logs.size(), LogTrimCount + Logs.size() - MaxLogs);
    Logs.erase(Logs.begin(), Logs.begin() + static_cast<std::ptrdiff_t>(dropped));
    return dropped;
}

void Console::AddCommandNotFound(const std::string& line) {
    AddLine("<color=red>Command `{0}` not found</color>", {line});
}

void Console::ShowHelp(const SubModuleBase& module) {
    AddLine(separatorLine);
    AddLine("<color=#c2c>Module `{0}` commands:</color>", {module.GetClassName()});
    for (const std::string& entry : GetHelp(module, "", false, false)) {
        // The entry goes in as an argument and not as the format, so a "{0}" in a help text is
        // printed as it is.
        AddLine("\t{0}", {entry});
    }
    AddLine(separatorLine);
}

void Console::ShowHelp(const std::optional<std::string>& moduleName, const std::vector<std::string>& names,
                       const std::vector<std::string>& comments) {
    AddLine(separatorLine);
    if (moduleName) {
        AddLine("<color=#c2c>Module `{0}` commands:</color>", {*moduleName});
    } else {
        AddLine("<color=#c2c>Usage:</color>");
    }
    ShowHelpList(names, comments);
    AddLine(separatorLine);
}

void Console::ShowHelpList(const std::vector<std::string>& names, const std::vector<std::string>& comments) {
    for (std::size_t index = 0; index < names.size(); ++index) {
        // The comments may be fewer than the names; names without one are printed alone.
        const std::string comment = index < comments.size() ? comments[index] : std::string();
        if (comment.empty()) {
            AddLine("\t{0}", {names[index]});
        } else {
            AddLine("\t{0}\t// <color=grey>{1}</color>", {names[index], comment});
        }
    }
}

// ---- loading ----

void Console::StartAll() {
    ImportModules("ConsoleModules");
    // A copy is walked, because OnStartLate may import further modules and so change the list.
    const auto loaded = LoadedModules;
    for (const auto& module : loaded) {
        module->OnStartLate();
    }
}

Console::IScreen* Console::Screen() {
    if (!ScreenInstance && screenFactory && !_screenTried) {
        // Set before the factory runs, so that a call to Screen from within the factory returns
        // none instead of making a second screen. If the factory gives nothing, the flag is
        // cleared again and a later call retries.
        _screenTried = true;
        ScreenInstance = screenFactory(*this);
        _screenTried = ScreenInstance.Get() == nullptr ? false : true;
    }
    return ScreenInstance.Get();
}

static bool ClassIsAdmin(const Console::ModuleClass& moduleClass) {
    return moduleClass.Access == Console::AccessGroup::Admin;
}

static void WarnAlias(const std::string& alias) {
    engine::Log::Warning("[ Console ] Alias warning: Module already contains alias with name `" + alias + "`.");
}

// Makes an instance of every fitting class and returns it under its name and then under each free
// alias, all sharing one Ref. Nothing is registered yet; that is ImportModules' work.
std::vector<std::pair<std::string, Ref<Console::SubModuleBase>>> Console::GetModules(const std::string& group) {
    std::vector<std::pair<std::string, Ref<SubModuleBase>>> found;
    auto contains = [&](const std::string& key) {
        return std::any_of(found.begin(), found.end(), [&](const auto& entry) { return entry.first == key; });
    };
    const bool admin = instance && instance->AccessMode == AccessGroup::Admin;
    // Meta classes come before Battle ones, whatever the order of registration, so they have the
    // first claim on an alias.
    for (const char* library : {"Meta", "Battle"}) {
        for (const ModuleClass& moduleClass : Catalogue()) {
            if (moduleClass.Library != library || moduleClass.IsAbstract || moduleClass.IsNested ||
                moduleClass.Namespace != group) {
                continue;
            }
            Ref<Object> made;
            // A class whose factory throws is logged and left out, and the others still load.
            try {
                made = moduleClass.Factory();
            } catch (const std::exception& error) {
                engine::Log::Error("Failed to create instance of type [" + group + "." + moduleClass.Namespace + "." +
                                   moduleClass.ClassName + "] with error: " + error.what());
                continue;
            }
            auto* module = dynamic_cast<SubModuleBase*>(made.Get());
            // A class that does not make a SubModuleBase is passed over without a message.
            if (!module) {
                continue;
            }
            if (ClassIsAdmin(moduleClass) && !admin) {
                continue;
            }
            Ref<SubModuleBase> ref(module);
            module->Class = &moduleClass;
            found.emplace_back(module->GetName(), ref);
            for (const std::string& alias : module->GetAliases()) {
                if (contains(alias)) {
                    WarnAlias(alias);
                    continue;
                }
                found.emplace_back(alias, ref);
            }
        }
    }
    return found;
}

// The map finds a module by key, and the vector keeps the order of import for the loops that need
// it. Both must be changed together, since those loops look up each key with at(). OnCommand
// searches with a lowered word, so a key with capitals could not be reached by typing.
void Console::PutModule(const std::string& key, const Ref<SubModuleBase>& module) {
    Modules[key] = module;
    _moduleOrder.push_back(key);
}

void Console::ImportModules(const std::string& group) {
    // Where a screen factory is set, nothing is imported until it yields a screen. Without a
    // factory the console works with no screen at all.
    if (screenFactory && !Screen()) {
        return;
    }
    for (const auto& [key, module] : GetModules(group)) {
        // Skips modules from an earlier import. It also skips the alias entries of GetModules,
        // because the loop below registers a module's aliases along with its name.
        if (Modules.contains(key)) {
            continue;
        }
        PutModule(key, module);
        // Holds one key per module, so that ListModules shows a module once and its aliases beside
        // it.
        ModulesUnique[key] = module;
        _uniqueOrder.push_back(key);
        for (const std::string& alias : module->GetAliases()) {
            if (Modules.contains(alias)) {
                WarnAlias(alias);
                continue;
            }
            PutModule(alias, module);
        }
        // Announced before OnStart, so lines that the module prints while starting appear beneath
        // this one.
        AddLine("[ Console ] Module imported: {0}", {module->GetClassName()});
        module->OnStart(*this);
        LoadedModules.push_back(module);
    }
}

// ---- running ----

void Console::ListModules() {
    std::vector<std::string> names;
    std::vector<std::string> comments;
    for (const std::string& key : _uniqueOrder) {
        const auto& module = ModulesUnique.at(key);
        names.push_back(key);
        // Class is set by GetModules; a module without it is listed with no aliases.
        const auto& aliases = module->Class ? module->Class->Aliases : std::vector<std::string>{};
        comments.push_back(aliases.empty() ? std::string() : "Aliases: " + JoinWords(aliases, 0, aliases.size(), ", "));
    }
    ShowHelp(std::nullopt, names, comments);
}

void Console::OnCommand(const std::string& line) {
    if (!Started) {
        StartAll();
        Started = true;
    }
    // The key that toggles the window can also leave its character in the input field, so such a
    // line only empties the field.
    if (engine::Text::Trim(line) == "`") {
        if (ScreenInstance) {
            ScreenInstance->SetInputText("");
        }
        return;
    }
    std::string typed = line;
    std::string firstWord;
    std::vector<std::string> arguments;
    // From here typed is trimmed and cut to its first line, because GetCmdArgs changes it in
    // place.
    const std::vector<std::string> words = GetCmdArgs(typed, firstWord, arguments, true);
    const std::string lowered = engine::Text::ToLower(typed);
    // Only the bare word lists the modules; "help" with anything behind it is looked up like any
    // other first word.
    if (lowered == "help") {
        ListModules();
        return;
    }
    if (engine::Text::Trim(firstWord).empty()) {
        return;
    }
    bool rewritten = false;
    // A copy of the order is walked, since a rewrite may import modules and extend the vector.
    // Every module gets its turn, and one that takes the line does not stop the rest; afterwards
    // the normal lookup is skipped.
    for (const std::string& key : std::vector<std::string>(_moduleOrder)) {
        auto& module = Modules.at(key);
        if (module->HasCommandGlobalRewrite(words)) {
            module->OnCommandGlobalRewrite(words);
            rewritten = true;
        }
    }
    if (rewritten) {
        return;
    }
    const auto found = Modules.find(firstWord);
    if (found == Modules.end()) {
        AddCommandNotFound(lowered);
        return;
    }
    // This Ref keeps the module alive for the length of the call, even if the command changes the
    // map.
    Ref<SubModuleBase> module = found->second;
    try {
        if (Call(lowered, *module, arguments)) {
            // Raised only for success, and with the line in its typed case, not the lowered one.
            OnCommandExecuted().Raise(typed);
        }
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("Execute console command exception: ") + error.what() + "\n");
    }
}

static bool ParseBool(const std::string& text) {
    const std::string word = engine::Text::ToLower(engine::Text::Trim(text));
    if (word == "true") {
        return true;
    }
    if (word == "false") {
        return false;
    }
    throw std::invalid_argument("String '" + text + "' was not recognized as a valid Boolean.");
}

template <class Integer>
static Integer ParseInteger(const std::string& text) {
    std::string word = engine::Text::Trim(text);
    // from_chars takes a minus sign but no plus sign, so "+5" would fail without this.
    if (!word.empty() && word.front() == '+') {
        word.erase(0, 1);
    }
    Integer value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up: "12a" stops at the a and is refused. A number too large
    // for the type sets the error and is refused as well.
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) {
        throw std::invalid_argument("Input string '" + text + "' was not in a correct format.");
    }
    return value;
}

static float ParseFloat(const std::string& text) {
    const std::string word = engine::Text::Trim(text);
    float value = 0.0f;
    // from_chars ignores the locale, so the decimal sign is a point: "1.5" is read, while "1,5"
    // stops at the comma and throws.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) {
        throw std::invalid_argument("Input string '" + text + "' was not in a correct format.");
    }
    return value;
}

/// Converts one argument; returns none for an enumeration name that matches no value.
static std::optional<Console::Value> Convert(const Console::Parameter& parameter,
                                             const std::optional<std::string>& text) {
    // No text means that an optional parameter was left out and has no default; the method then
    // receives an empty Value.
    if (!text) {
        return Console::Value{};
    }
    switch (parameter.Kind) {
    case Console::ParameterKind::Bool:
        return Console::Value{ParseBool(*text)};
    case Console::ParameterKind::Int32:
        return Console::Value{ParseInteger<std::int32_t>(*text)};
    case Console::ParameterKind::Int64:
        return Console::Value{ParseInteger<std::int64_t>(*text)};
    case Console::ParameterKind::Float:
        return Console::Value{ParseFloat(*text)};
    case Console::ParameterKind::Enumeration: {
        const std::string lowered = engine::Text::ToLower(*text);
        for (std::size_t index = 0; index < parameter.EnumNames.size(); ++index) {
            if (engine::Text::ToLower(parameter.EnumNames[index]) == lowered) {
                // The value passed on is the name's position in EnumNames, so that list must be in
                // the order which the method expects.
                return Console::Value{static_cast<std::int32_t>(index)};
            }
        }
        return std::nullopt;
    }
    default:
        return Console::Value{*text};
    }
}

// Leaves invoked false when an enumeration name does not fit, which lets Call try the next
// overload. Text that is no valid number or Boolean throws instead and ends the whole command.
bool Console::TryCall(const Method& method, SubModuleBase& module, const std::vector<std::string>& arguments, int count,
                      bool& invoked) {
    std::vector<Value> values;
    for (std::size_t index = 0; index < method.Parameters.size(); ++index) {
        const Parameter& parameter = method.Parameters[index];
        const std::optional<std::string> text =
            static_cast<int>(index) < count ? std::optional<std::string>(arguments[index + 1]) : parameter.Default;
        std::optional<Value> value = Convert(parameter, text);
        if (!value) {
            return false;
        }
        values.push_back(std::move(*value));
    }
    // Set before the call, so that a method which ran and reported an error is not followed by
    // another overload.
    invoked = true;
    const std::optional<std::string> result = method.Invoke(module.GetModuleForMethod(method), values);
    // No text means success. Any other text is the error message, shown in red.
    if (!result || result->empty()) {
        return true;
    }
    AddLine("<color=red>{0}</color>", {*result});
    return false;
}

// Runs one command of a module; arguments starts with the command's name, followed by its
// parameters. A rewrite by the module comes first, then the lock, then the search for an overload
// that fits by name and number of arguments.
bool Console::Call(const std::string& line, SubModuleBase& module, std::vector<std::string> arguments) {
    const std::string command = arguments.empty() ? std::string() : arguments.front();
    if (module.HasCommandRewrite(arguments)) {
        const std::string message = module.OnCommandRewrite(arguments);
        if (!message.empty()) {
            AddLine("<color=red>{0}</color>", {message});
        }
        if (!module.PassCommandRewrite(arguments)) {
            // The rewrite has done all the work here, so its message alone decides whether the
            // command succeeded.
            return message.empty();
        }
        // The original command is put back in front after the rewrite, because the search below
        // goes by it and TryCall counts parameters from the place behind it.
        if (arguments.empty()) {
            arguments.push_back(command);
        } else {
            arguments.front() = command;
        }
    }
    const auto reason = module.LockExecuteReason();
    // A locked module still answers help.
    if (reason && !reason->empty() && command != "help") {
        AddLine("<color=red>{0}</color>", {*reason});
        return false;
    }
    const std::string wanted = engine::Text::ToLower(engine::Text::Trim(command));
    // This is -1 when only the module's name was typed. No method can require so few, so the
    // search finds none and the line is reported as not found.
    const int count = static_cast<int>(arguments.size()) - 1;
    for (const Method& method : GetModuleMethods(module)) {
        const int parameters = static_cast<int>(method.Parameters.size());
        const int required = static_cast<int>(std::count_if(method.Parameters.begin(), method.Parameters.end(),
                                                            [](const Parameter& p) { return !p.IsOptional; }));
        // With one required and one optional parameter, one or two arguments fit, while none or
        // three do not.
        if (engine::Text::ToLower(method.Name) != wanted || parameters < count || required > count) {
            continue;
        }
        bool invoked = false;
        const bool succeeded = TryCall(method, module, arguments, count, invoked);
        if (invoked) {
            return succeeded;
        }
    }
    AddCommandNotFound(engine::Text::Trim(line));
    return false;
}

// ---- completion ----

void Console::DoAutoComplete() {
    IScreen* screen = ScreenInstance.Get();
    if (!screen) {
        return;
    }
    std::string input = screen->GetInputText();
    std::string firstWord;
    std::vector<std::string> arguments;
    const std::vector<std::string> words = GetCmdArgs(input, firstWord, arguments, false);
    std::vector<std::string> variants;
    std::vector<std::string> completions;
    if (words.size() == 1) {
        const std::string search = engine::Text::ToLower(words.front());
        for (const auto& module : LoadedModules) {
            const auto names = module->GetNames();
            const auto exact = std::find(names.begin(), names.end(), search);
            const auto begins = std::find_if(names.begin(), names.end(),
                                             [&](const std::string& name) { return StartsWith(name, search); });
            // Each module offers at most one name, and an exact match goes before a mere
            // beginning: with bankroll and bank, typing bank picks bank.
            const auto chosen = exact != names.end() ? exact : begins;
            if (chosen != names.end()) {
                variants.push_back(*chosen);
                completions.push_back(*chosen);
            }
        }
    } else if (words.size() >= 2) {
        const auto found = Modules.find(engine::Text::ToLower(engine::Text::Trim(words.front())));
        if (found != Modules.end() && words.size() == 2) {
            found->second->HasAutoComplete(input, arguments, variants, completions);
        } else if (found != Modules.end()) {
            std::vector<std::string> unused;
            found->second->GetParamAutoComplete(input, arguments, static_cast<int>(words.size()), variants, unused);
        }
    }
    // A single completion replaces the last word, and a trailing space leaves the input ready for
    // the next one: "bank ad" with add becomes "bank add ". Several completions are only listed,
    // and the input stays as typed.
    if (completions.size() == 1) {
        const std::string head = JoinWords(words, 0, words.size() - 1, " ");
        screen->SetInputText(engine::Text::Trim(head + " " + completions.front()) + " ");
        screen->MoveCaretToEnd();
    } else if (completions.size() > 1) {
        AddLine("<color=#c2c>Variants:</color>");
        for (const std::string& variant : variants) {
            AddLine("\t{0}", {variant});
        }
    }
}

// ---- log capture ----

void Console::SubscribeToLogs() {
    // Drops an earlier subscription first, so that calling this twice does not record each message
    // twice.
    UnsubscribeFromLogs();
    _logSubscription =
        engine::Log::OnMessage().Add([this](const engine::LogMessage& message) { OnLogMessage(message); });
    CreateErrorButton();
}

void Console::CreateErrorButton() {
    // Made at most once, and only if its factory was set by now. Counts and visibility are passed
    // on at once, as messages may have been counted before the button existed.
    if (ErrorButton || !errorButtonFactory) {
        return;
    }
    ErrorButton = errorButtonFactory(*this);
    if (!ErrorButton) {
        return;
    }
    ErrorButton->Init([this] { ShowByButton(); }, {});
    UpdateErrorButtonCounts();
    SetErrorButtonActive(!State);
}

void Console::SetErrorButtonActive(bool active) {
    if (!ErrorButton) {
        return;
    }
    // Both must hold: the caller wants the button, and the preference allows it.
    ErrorButton->SetVisible(active && ErrorButtonEnabled());
}

void Console::UpdateErrorButtonCounts() {
    if (ErrorButton) {
        ErrorButton->SetCounts(ErrorsCount, WarningsCount);
    }
}

void Console::UnsubscribeFromLogs() {
    if (_logSubscription) {
        engine::Log::OnMessage().Remove(*_logSubscription);
        _logSubscription.reset();
    }
}

void Console::OnLogMessage(const engine::LogMessage& message) {
    LogData line;
    // The texts are copied into the line, which stays in the list after the message is gone.
    line.Text = std::string(message.Text);
    line.CallStack = std::string(message.StackTrace);
    line.LogType = message.Kind;
    const LogCategory category = GetLogCategory(message.Kind);
    if (category == LogCategory::Error) {
        ++ErrorsCount;
    } else if (category == LogCategory::Warning) {
        ++WarningsCount;
    }
    // Plain messages change neither count, so the button is left alone for them.
    if (category != LogCategory::Log) {
        UpdateErrorButtonCounts();
    }
    AddLogData(std::move(line));
}

// ---- input ----

void Console::EachFrame() {
    if (instance != this) {
        return;
    }
    UpdateMobileInput();
    if (engine::Keyboard::IsPresent()) {
        UpdateKeyboard();
    }
}

void Console::UpdateKeyboard() {
    // Handled first, so State below already reflects a toggle made in this frame.
    if (engine::Keyboard::WasPressed(engine::Key::Backquote)) {
        Toggle();
    }
    // While the search field has the focus, the arrow keys and Tab do not move through the history
    // or complete a command.
    if (!State || (ScreenInstance && ScreenInstance->IsSearchFocused())) {
        return;
    }
    if (engine::Keyboard::WasPressed(engine::Key::UpArrow)) {
        ScreenInstance->MovePrev();
    } else if (engine::Keyboard::WasPressed(engine::Key::DownArrow)) {
        ScreenInstance->MoveNext();
    } else if (engine::Keyboard::WasPressed(engine::Key::Tab)) {
        DoAutoComplete();
    }
}

// Opens the window when the set number of fingers is held long enough, and closes it at once, with
// no hold, when the closing number is down.
void Console::UpdateMobileInput() {
    const int fingers = _fingers;
    if (fingers == 0) {
        ProductionHoldTime = 0.0f;
        // Only lifting all fingers ends the opening gesture. If both counts are 3, the fingers
        // that just opened the window would otherwise close it again in the same frame.
        ProductionJustOpened = false;
        return;
    }
    if (fingers == TouchCountForOpen && !State) {
        // Unscaled time lets the hold count up while the game is paused.
        ProductionHoldTime += engine::Time::UnscaledDelta();
        if (ProductionHoldTime >= ProductionHoldDuration) {
            ProductionHoldTime = 0.0f;
            ProductionJustOpened = true;
            // Show does not set State, so each caller has to do it first.
            State = true;
            Show();
        }
    } else {
        // A change in the number of fingers restarts the hold, so only unbroken time counts.
        ProductionHoldTime = 0.0f;
    }
    if (fingers == TouchCountToClose && State && !ProductionJustOpened) {
        Hide();
    }
}

// ---- window ----

void Console::Show() {
    // Modules start before the screen is shown, so their import lines are already in Logs when it
    // receives them.
    if (!Started) {
        StartAll();
        Started = true;
    }
    if (IScreen* screen = Screen()) {
        screen->ShowConsole(Logs);
    }
    SetErrorButtonActive(false);
}

void Console::Hide() {
    State = false;
    if (ScreenInstance) {
        ScreenInstance->HideConsole();
    }
    SetErrorButtonActive(true);
}

void Console::Toggle() {
    const bool wasOpen = State;
    // Needed for the opening case, as Show leaves State alone; Hide sets it to false again by
    // itself.
    State = !State;
    if (wasOpen) {
        Hide();
    } else {
        Show();
    }
}

void Console::ShowByButton() {
    State = true;
    Show();
}

}
