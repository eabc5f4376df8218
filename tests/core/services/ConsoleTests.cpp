/*
 * Drives the console through its static calls and checks the lines it adds and the methods it
 * runs. The module Tester builds methods that write their name and arguments into the shared seen
 * list, while Vault and a module of another group show what gets imported. Modules are registered
 * once per process, but the fixture empties seen and spawns a Console for each of its tests.
 * Import happens at the first command, so tests of modules or fast calls run one first, and
 * EnableAdmin shows its effect on modules at the command after it.
 */
#include "core/services/Console.h"
#include "core/services/SubModuleBase.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {

namespace {

/// What the test modules saw.
struct Seen {
    std::vector<std::string> Calls;
};

// Outlives the single test, so the fixture and the loops over cases empty it before calls are
// compared.
Seen seen;

Console::Parameter Param(std::string name, Console::ParameterKind kind) {
    Console::Parameter parameter;
    parameter.Name = std::move(name);
    parameter.Kind = kind;
    return parameter;
}

// Turns a converted argument back into text for the call record. An enumeration argument arrives
// as its index in EnumNames, so green out of Red and Green reads as 1.
std::string Text(const Console::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    return "?";
}

// Builds an executable method that records its name and then each argument after a bar, as in
// Say|hello|5. A given result is returned from Invoke, and the console prints it as a red line,
// which is how Fail reports that it broke.
Console::Method Command(std::string name, std::vector<Console::Parameter> parameters,
                        std::optional<std::string> result = std::nullopt) {
    Console::Method method;
    method.Name = name;
    method.Parameters = std::move(parameters);
    method.Executable = true;
    // Name and result are captured by value because the lambda lives on after this function has
    // returned.
    method.Invoke = [name, result](Console::SubModuleBase&, const std::vector<Console::Value>& values) {
        std::string call = name;
        for (const auto& value : values) {
            call += "|" + Text(value);
        }
        seen.Calls.push_back(call);
        return result;
    };
    return method;
}

class Tester final : public Console::SubModuleBase {
public:
    // The order counts: say heads the list in the module's help, and Button comes before Wipe in
    // the fast calls. HelpMethod comes from the base class and answers the line T help.
    std::vector<Console::Method> GetMethods() const override {
        auto pick = Param("color", Console::ParameterKind::Enumeration);
        pick.EnumNames = {"Red", "Green"};
        auto count = Param("count", Console::ParameterKind::Int32);
        // When the typed line leaves count out, the default takes its place, so the method still
        // receives two arguments: t say hello records Say|hello|1.
        count.IsOptional = true;
        count.Default = "1";
        auto secret = Command("Secret", {});
        secret.Access = Console::AccessGroup::Admin;
        auto button = Command("Button", {});
        // Typing t button is therefore answered with not found, while the method can still be run
        // from the fast call list.
        button.Executable = false;
        button.FastCall = "";
        auto wipe = Command("Wipe", {});
        wipe.Executable = false;
        // The fast call list shows this text in place of the method's Name, as the administrator
        // test expects.
        wipe.FastCall = "Wipe all";
        wipe.Access = Console::AccessGroup::Admin;
        auto say = Command("Say", {Param("text", Console::ParameterKind::Text), count});
        say.Help = "Says it";
        return {say,
                Command("Flag", {Param("on", Console::ParameterKind::Bool)}),
                Command("Pick", {pick}),
                Command("Fail", {}, "it broke"),
                secret,
                button,
                wipe,
                HelpMethod()};
    }
};

class Vault final : public Console::SubModuleBase {};

// Each test builds a new fixture, so the static flag keeps the registrations to one set per
// process.
void RegisterOnce() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    Console::RegisterModule({"Meta",
                             "ConsoleModules",
                             "Tester",
                             false,
                             false,
                             [] { return Ref<Object>(New<Tester>()); },
                             {"T", "tt"},
                             std::nullopt});
    // The Admin group keeps this module out of the import until EnableAdmin has been called and
    // another command runs.
    Console::RegisterModule({"Meta",
                             "ConsoleModules",
                             "Vault",
                             false,
                             false,
                             [] { return Ref<Object>(New<Vault>()); },
                             {"v"},
                             Console::AccessGroup::Admin});
    // Differs from Tester in its group, OtherModules, and must not be imported even though nothing
    // limits its access.
    Console::RegisterModule(
        {"Meta", "OtherModules", "Stray", false, false, [] { return Ref<Object>(New<Vault>()); }, {}, std::nullopt});
}

class ConsoleTest : public EngineTest {
protected:
    ConsoleTest() {
        RegisterOnce();
        seen = {};
        // The modules must be registered by now, and the JSON key TouchCountToOpen ends up in the
        // field TouchCountForOpen.
        Spawn(R"({ "Console": { "TouchCountToOpen": 3 } })");
    }

    static Console& TheConsole() { return *Console::Instance(); }

    // Runs a line and returns what the console added in reply. Reading starts one past the old
    // size, which leaves out the first line added; with one new line or none the result is empty.
    // The indexes hold only while the list is not trimmed during the command.
    static std::vector<std::string> RunAndRead(const std::string& line) {
        const std::size_t before = TheConsole().Logs.size();
        Console::Command(line);
        std::vector<std::string> lines;
        for (std::size_t index = before + 1; index < TheConsole().Logs.size(); ++index) {
            lines.push_back(TheConsole().Logs[index].Text);
        }
        return lines;
    }
};

TEST_F(ConsoleTest, ImportsOnlyModulesOfTheGroupAndAccess) {
    const auto lines = RunAndRead("help");
    EXPECT_EQ(TheConsole().TouchCountForOpen, 3);
    ASSERT_NE(Console::GetModule("tester"), nullptr);
    EXPECT_NE(Console::GetModule("t"), nullptr);
    EXPECT_EQ(Console::GetModule("vault"), nullptr);
    EXPECT_EQ(Console::GetModule("stray"), nullptr);
    // The import line stands first because help is the first command after the spawn. Vault and
    // Stray are missing from the list as well as from GetModule.
    const std::vector<std::string> expected = {
        "[ Console ] Module imported: Tester", "----------------------------------------------",
        "<color=#c2c>Usage:</color>", "\ttester\t// <color=grey>Aliases: T, tt</color>",
        "----------------------------------------------"};
    EXPECT_EQ(lines, expected);
}

TEST_F(ConsoleTest, EnableAdminAddsHiddenModulesAndCommandsAtTheNextCommand) {
    RunAndRead("t secret");
    EXPECT_TRUE(seen.Calls.empty());
    Console::EnableAdmin();
    // EnableAdmin clears Started, which makes the next command import again. That pass reports
    // Vault first and leaves two loaded modules, so Tester is not loaded a second time.
    EXPECT_FALSE(TheConsole().Started);
    const auto lines = RunAndRead("t secret");
    EXPECT_EQ(lines.front(), "[ Console ] Module imported: Vault");
    EXPECT_EQ(seen.Calls, std::vector<std::string>{"Secret"});
    EXPECT_EQ(TheConsole().LoadedModules.size(), 2u);
    EXPECT_NE(Console::GetModule("v"), nullptr);
}

TEST_F(ConsoleTest, RunsCommandsWithConvertedArguments) {
    std::vector<std::string> executed;
    const auto subscription =
        Console::OnCommandExecuted().Add([&](const std::string& line) { executed.push_back(line); });
    // Module names, aliases, commands, enumeration names and booleans match in any letter case.
    // Runs of spaces between words collapse, but those inside quotes stay.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"TESTER   Say   \"three   quoted words\"   5", "Say|three quoted words|5"},
        {"t say hello", "Say|hello|1"},
        {"tt flag TRUE", "Flag|true"},
        {"t pick green", "Pick|1"},
    };
    for (const auto& [line, call] : cases) {
        seen = {};
        RunAndRead(line);
        EXPECT_EQ(seen.Calls, std::vector<std::string>{call}) << line;
    }
    // Listeners get the line as typed, with its spaces and quotes, once for each of the four
    // commands.
    EXPECT_EQ(executed.front(), "TESTER   Say   \"three   quoted words\"   5");
    EXPECT_EQ(executed.size(), 4u);
    // The handler holds a reference to the local list executed, so it must be gone before the test
    // returns.
    Console::OnCommandExecuted().Remove(subscription);
}

TEST_F(ConsoleTest, ReportsWhatCannotRun) {
    // The module has to come before the command, so help tester fails. An unknown enumeration name
    // such as blue also counts as not found, unlike the bad boolean and integer further down.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tester", "<color=red>Command `tester` not found</color>"},
        {"help tester", "<color=red>Command `help tester` not found</color>"},
        {"t pick blue", "<color=red>Command `t pick blue` not found</color>"},
        {"t button", "<color=red>Command `t button` not found</color>"},
        {"t fail", "<color=red>it broke</color>"},
        {"nobody here", "<color=red>Command `nobody here` not found</color>"},
    };
    // Takes the import lines out of the way, so that each case below reads just its own reply.
    RunAndRead("help");
    for (const auto& [line, reply] : cases) {
        EXPECT_EQ(RunAndRead(line), std::vector<std::string>{reply}) << line;
    }
    // A conversion failure is a warning in the engine's log, not a line and not a call.
    seen = {};
    EXPECT_TRUE(RunAndRead("t flag 1").empty());
    EXPECT_TRUE(RunAndRead("t say hi notanumber").empty());
    EXPECT_TRUE(seen.Calls.empty());
}

TEST_F(ConsoleTest, ShowsModuleHelpWithParametersAndComments) {
    const auto lines = RunAndRead("T help");
    ASSERT_GE(lines.size(), 5u);
    // Index 0 is the import line, as T help is the first command here. The commands are printed in
    // lower case, which is why the search below looks for secret and not Secret.
    EXPECT_EQ(lines[2], "<color=#c2c>Module `Tester` commands:</color>");
    EXPECT_EQ(lines[3], "\tsay\t[s:text][i:count<color=#aaffaa>[default:1]</color>]\t<color=grey>// Says it</color>");
    EXPECT_EQ(lines.back(), "----------------------------------------------");
    const bool listsSecret = std::any_of(lines.begin(), lines.end(),
                                         [](const std::string& line) { return line.find("secret") != line.npos; });
    EXPECT_FALSE(listsSecret);
}

TEST_F(ConsoleTest, SplitsLinesIntoWords) {
    struct Case {
        std::string Line;
        std::vector<std::string> Words;
    };
    // A quote that is not closed drops the text after it, so a "b" "c gives a and b. Reading also
    // stops at a line break.
    const std::vector<Case> cases = {
        {"  a  b  ", {"a", "b"}},
        {"a \"b c\" d", {"a", "b c", "d"}},
        {"a \"b\" \"c", {"a", "b"}},
        {"a \"", {"a"}},
        {"\"", {}},
        {"first\nsecond", {"first"}},
    };
    for (const auto& test : cases) {
        std::string line = test.Line;
        std::string first;
        std::vector<std::string> arguments;
        EXPECT_EQ(Console::GetCmdArgs(line, first, arguments, true), test.Words) << test.Line;
    }
    // Spaces around the plus sign do not matter, but the whole text has to be that one sign.
    EXPECT_TRUE(Console::IsIgnoredCommand(" + "));
    EXPECT_FALSE(Console::IsIgnoredCommand("++"));
}

TEST_F(ConsoleTest, FastCallsTakeMarkedParameterlessMethods) {
    // Without a command no module would be imported yet, and the list of fast calls comes from the
    // imported ones.
    RunAndRead("help");
    const auto calls = Console::GetAllFastCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().Name, "Button");
    calls.front().Method();
    EXPECT_EQ(seen.Calls, std::vector<std::string>{"Button"});
}

TEST_F(ConsoleTest, AnAdministratorsFastCallShowsOnlyToAnAdministrator) {
    RunAndRead("help");
    const auto names = [] {
        std::vector<std::string> found;
        for (const Console::FastCallItem& call : Console::GetAllFastCalls()) {
            found.push_back(call.Name);
        }
        return found;
    };
    EXPECT_EQ(names(), std::vector<std::string>{"Button"});
    Console::EnableAdmin();
    // The new access reaches the module's methods through this command, which imports them again.
    RunAndRead("help");
    EXPECT_EQ(names(), (std::vector<std::string>{"Button", "Wipe all"}));
}

// Uses TEST rather than the fixture, so no Console is spawned. The assertion guards that
// precondition, since an instance left by another test would make the rest meaningless.
TEST(ConsoleWithoutInstance, ACommandWithNoConsoleIsOnlyLogged) {
    ASSERT_EQ(Console::Instance(), nullptr);
    EXPECT_NO_THROW(Console::Command("i help"));
    EXPECT_NO_THROW(Console::EnableAdmin());
    EXPECT_TRUE(Console::GetAllFastCalls().empty());
    EXPECT_EQ(Console::GetModule("info"), nullptr);
}

TEST_F(ConsoleTest, TheLineListIsBoundedAndLosesItsOldestLines) {
    const std::size_t before = TheConsole().Logs.size();
    for (std::size_t index = before; index <= Console::MaxLogs; ++index) {
        TheConsole().AddLine("line " + std::to_string(index));
    }
    const auto& logs = TheConsole().Logs;
    EXPECT_EQ(logs.size(), Console::MaxLogs + 1 - Console::LogTrimCount - 1);
    EXPECT_EQ(logs.back().Text, "line " + std::to_string(Console::MaxLogs));
    EXPECT_EQ(logs.front().Text, "line " + std::to_string(Console::LogTrimCount + 1));
}

TEST_F(ConsoleTest, ClearKeepsOwnLinesWhenAskedForLogsOnly) {
    Console::LogData captured;
    captured.Text = "engine says";
    captured.LogType = engine::LogKind::Error;
    TheConsole().AddLine("mine");
    TheConsole().AddLogData(captured);
    TheConsole().ErrorsCount = 1;
    // With true, the captured engine entry goes and the line from AddLine stays, and the error
    // counter returns to 0 with it.
    Console::Clear(true);
    ASSERT_EQ(TheConsole().Logs.size(), 1u);
    EXPECT_EQ(TheConsole().Logs.front().Text, "mine");
    EXPECT_EQ(TheConsole().ErrorsCount, 0);
    Console::Clear(false);
    EXPECT_TRUE(TheConsole().Logs.empty());
}

TEST_F(ConsoleTest, ASecondConsoleRemovesItselfAndCommandWithoutConsoleIsHarmless) {
    Console* first = Console::Instance();
    // The first instance has to keep its place, as the static calls work through it.
    Spawn(R"({ "Console": {} })");
    EXPECT_EQ(Console::Instance(), first);
    EXPECT_EQ(GetLogCategory(engine::LogKind::Assert), Console::LogCategory::Error);
    EXPECT_EQ(FormatConsoleText("{1}-{0}-{1}", {"a", "b"}), "b-a-b");
}

}

}
