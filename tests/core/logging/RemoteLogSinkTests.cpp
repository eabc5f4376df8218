/*
 * Drives the Loggly sink against a listener inside the test process and checks what arrives there.
 * A test starts one or more sinks through Start, logs messages, then calls RunUntilIdle, which
 * polls the listener and runs frames in turn until no request is pending. Only then are the
 * recorded requests compared, because a post is still under way when the log call returns.
 */
#include "core/logging/LogglyLogs.h"
#include "engine/build_info/BuildInfo.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace testing;

class RemoteLogSink : public EngineTest {
protected:
    /// Forwards warnings alone.
    Handle<LogglyLogs> Start(const std::string& address, bool inThisBuild = true) {
        const auto sink = New<LogglyLogs>();
        // Switches on exactly one of the two builds. In a debug build, true gives EnableInDebug,
        // while false gives EnableInRelease, so the sink stays silent in the build that runs the
        // test.
        sink->EnableInDebug = BuildInfo::IsDebug() == inThisBuild;
        sink->EnableInRelease = !sink->EnableInDebug;
        sink->BaseAddress = address;
        sink->Token = "secret-token";
        sink->LogWarnings = true;
        SceneObject::Create("Sink")->AddComponent(*sink);
        return sink;
    }

    void RunUntilIdle() {
        // The limit on frames turns a request that never ends into a failed expectation below
        // instead of a test that hangs.
        for (int frame = 0; frame < 5000 && Http::PendingCount() > 0; ++frame) {
            Service.Poll();
            RunFrames();
        }
        RunFrames(2);
        EXPECT_EQ(Http::PendingCount(), 0);
    }

    LoopbackListener Service;
};

TEST_F(RemoteLogSink, PostsOneFormForEachMessageOfAChosenKind) {
    Start(Service.Address());
    LogglyLogs::OnHandle.Add([](HttpFields& form) { form.emplace_back("Player", "7"); });
    Log::Info("not chosen");
    Log::Warning("a&b=c");
    Log::Warning("a&b=c");
    RunUntilIdle();
    // Two equal warnings must give two requests: repeats are not merged.
    ASSERT_EQ(Service.Requests.size(), 2u);
    EXPECT_THAT(Service.Requests[0].Head, StartsWith("POST /inputs/secret-token/tag/Orvane3D "));
    EXPECT_THAT(Service.Requests[0].Body,
                MatchesRegex("LEVEL=Warning&Message=a%26b%3Dc&Stack_Trace=&Device_Model=.+&Version=.+&Player=7"));
}

TEST_F(RemoteLogSink, AFailedPostLeavesNoTrace) {
    Service.Reply = "HTTP/1.1 500 Broken\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    Start(Service.Address());
    // The temporary listener is destroyed at the end of this statement, so this sink fails to
    // connect while the first one gets a reply with status 500.
    Start(LoopbackListener().Address());
    const auto messages = std::make_shared<int>(0);
    Log::OnMessage().Add([messages] { ++*messages; });
    Log::Warning("once");
    RunUntilIdle();
    EXPECT_EQ(Service.Requests.size(), 1u);
    // A sink that logged its own failure would raise this count, and could feed itself without
    // end.
    EXPECT_EQ(*messages, 1);
}

TEST_F(RemoteLogSink, SendsNothingWithoutAnAddressInAnotherBuildOrWhileDisabled) {
    Start("");
    Start(Service.Address(), false);
    Start(Service.Address())->SetEnabled(false);
    Log::Warning("unheard");
    EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(RemoteLogSink, PostsInFlightEndWithTheSink) {
    Service.Reply.clear();
    const auto sink = Start(Service.Address());
    Log::Warning("never answered");
    EXPECT_EQ(Http::PendingCount(), 1);
    Destroy(sink->GetSceneObject());
    RunUntilIdle();
}

}
}
