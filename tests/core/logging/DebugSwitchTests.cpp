/*
 * Checks how debug scopes gather lines and write them as one entry. Both switches are defined
 * ahead of the log header so that they are already set when it is read.
 */
#define DEBUG
#define VERBOSE

#include "core/logging/LogModule.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class Talkative final : public Logs::LogConfigOf<Talkative> {};
using TalkativeLog = Logs::LogModule<Talkative>;
using DebugSwitch = EngineTest;

TEST_F(DebugSwitch, ABlockIsWrittenAsOneEntryWhenItCloses) {
    std::vector<std::string> written;
    const Subscription watch =
        Log::OnMessage().Add([&](const LogMessage& message) { written.emplace_back(message.Text); });
    const auto config = New<Talkative>();
    config->Enabled = true;
    config->LogLevel = LogKind::Log;
    config->Init();

    LOG_DEBUG(TalkativeLog, "alone");
    {
        // B and C wait in this scope until it closes. The inner scope closes earlier and writes
        // its own entry, while verbose text goes out straight away.
        const auto outer = TalkativeLog::ScopedDebug("A");
        LOG_DEBUG(TalkativeLog, "B");
        TalkativeLog::ScopedDebug("inner").Dispose();
        LOG_VERBOSE(TalkativeLog, "plain");
        LOG_DEBUG(TalkativeLog, "C");
    }
    EXPECT_THAT(written, testing::ElementsAre("alone", "inner\n\n", "plain", "A\nB\nC\n\n"));
    EXPECT_THROW(TalkativeLog::DebugScope(), std::out_of_range);
    Log::OnMessage().Remove(watch);
}

}
}
