/*
 * Checks which module messages get through and what they look like. The fixture collects the text
 * of whatever reaches the shared log, while the loaded settings decide per module whether a call
 * gets that far. A test loads either its own list or the game's settings, logs, then compares the
 * collected texts.
 */
#include "core/logging/LogModule.h"
#include "core/logging/LogSettings.h"
#include "engine/application/Application.h"
#include "engine/build_info/BuildInfo.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using BattleLog = Logs::LogModule<Logs::Battle>;
using Logs::LogSettings;

class ModuleLoggers : public EngineTest {
protected:
    ModuleLoggers() {
        Log::OnMessage().Add([this](const LogMessage& message) { Written.emplace_back(message.Text); });
    }

    /// Applies the list as that of this build, beside an empty one for the other.
    void Apply(const std::string& list) {
        const char* build = BuildInfo::IsDebug() ? "Debug" : "Release";
        // The list has to be in place before the load call below, which picks it up.
        Assets::Add("LogSettings", Assets::Parse<LogSettings>(Format(R"({{ "{0}": [{1}] }})", build, list)));
        LogSettings::OnRuntimeMethodLoad();
    }

    std::vector<std::string> Written;
};

TEST_F(ModuleLoggers, TheLevelAdmitsTheKindsUpToIt) {
    Apply(R"({ "$type": "Logs::Battle", "Enabled": true, "LogLevel": "Warning" }, { "$type": "Logs::Global" })");
    // A Warning level lets Error and Assert pass as well, and holds back Log and even Exception,
    // which ranks beyond it. The kind doubles as the message text.
    for (const LogKind kind : {LogKind::Error, LogKind::Assert, LogKind::Warning, LogKind::Log, LogKind::Exception}) {
        Logs::LogConfig::Log<Logs::Battle>(kind, kind);
    }
    Logs::Log::Error("disabled");
    Logs::LogModule<Logs::Meta>::Error("not listed");
    EXPECT_THAT(Written, ElementsAre("Error", "Assert", "Warning"));
    EXPECT_TRUE(TakeError("Error"));
}

TEST_F(ModuleLoggers, TheGamesOwnSettingsMarkMessagesWithTheirModule) {
    LogSettings::OnRuntimeMethodLoad();
    // The module class marks its tag up with colour; the direct call below leaves the tag plain
    // and appends the object's name.
    BattleLog::Warning(42);
    Logs::LogConfig::Log<Logs::Battle>(LogKind::Warning, "stuck", *SceneObject::Create("Walker"));
    EXPECT_THAT(Written, ElementsAre("<b><color=#FF8A4C>[Battle]</color></b> 42", "[Battle] stuck (Walker)"));
}

TEST_F(ModuleLoggers, AModuleRegistersOnceAndFollowsTheDebugList) {
    EXPECT_FALSE(LogSettings::Register<Logs::Battle>());
    Apply("");
    // A module missing from the applied list gets a config on the first request, and a second
    // request returns nothing.
    EXPECT_EQ(LogSettings::Register<Logs::Battle>()->Name, "Battle");
    EXPECT_FALSE(LogSettings::Register<Logs::Battle>());
    LogSettings::Settings->DisableAll();
    BattleLog::Warning("dropped");
    LogSettings::Settings->EnableAll();
    BattleLog::Warning("written");
    EXPECT_THAT(Written, ElementsAre(testing::EndsWith("written")));
}

TEST_F(ModuleLoggers, OnceTheGameHasStartedOnlyFailuresCarryAStackTrace) {
    // Capture is turned on for warnings so that the start has something to turn off.
    Log::SetStackTraceCapture(LogKind::Warning, true);
    Application::Start({.DataFolder = TemporaryFolder(), .Arguments = {"-noLogToFile"}});
    std::vector<std::pair<LogKind, bool>> traced;
    const Subscription watch = Log::OnMessage().Add(
        [&](const LogMessage& message) { traced.emplace_back(message.Kind, !message.StackTrace.empty()); });
    Log::Info("plain");
    Log::Warning("warning");
    Log::Error("error");
    Log::Exception(std::runtime_error("exception"));
    // The handler refers to a local list, so it is removed before that list goes out of scope.
    Log::OnMessage().Remove(watch);
    EXPECT_THAT(traced, ElementsAre(std::pair(LogKind::Log, false), std::pair(LogKind::Warning, false),
                                    std::pair(LogKind::Error, true), std::pair(LogKind::Exception, true)));
    EXPECT_TRUE(TakeError("error"));
    EXPECT_TRUE(TakeError("exception"));
}

TEST_F(ModuleLoggers, SwitchedOffCallsEvaluateAndKeepNothing) {
    LogSettings::OnRuntimeMethodLoad();
    int evaluations = 0;
    // The scope is held open to the end, so an entry pushed by it would still be on the stack when
    // that is checked.
    const auto block = BattleLog::ScopedDebug("block");
    // The macros leave the message expression unevaluated while off, so the increments do not
    // happen.
    LOG_VERBOSE(BattleLog, ++evaluations);
    LOG_DEBUG(BattleLog, ++evaluations);
    EXPECT_EQ(evaluations, 0);
    EXPECT_TRUE(BattleLog::ScopedMessageStack.empty());
}

}
}
