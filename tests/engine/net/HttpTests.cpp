#include "engine/net/Http.h"
#include "engine/net/UnansweredPort.h"
#include "engine/storage/Gzip.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <thread>

namespace engine {
namespace {

using testing::HasSubstr;

class HttpTest : public EngineTest {
protected:
    /// Runs frames until the exchange ends. With an empty reply the server stays silent.
    HttpResponse Exchange(const HttpRequest& request, const std::string& reply = {}) {
        Server.Reply = reply;
        HttpResponse response;
        Http::Send(request, [&](const HttpResponse& ended) { response = ended; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (response.Result == HttpResult::InProgress && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            Server.Poll();
        }
        return response;
    }

    /// Serves without running a frame until the server has a whole request.
    bool ServeUntilARequestArrives() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Server.Requests.empty() && std::chrono::steady_clock::now() < deadline) {
            Server.Poll();
        }
        return !Server.Requests.empty();
    }

    std::string Port() const { return Server.Address().substr(Server.Address().rfind(':') + 1); }

    LoopbackListener Server;
    const std::string Url = Server.Address() + "/secret";
};

TEST_F(HttpTest, PostsAFormAndReadsTheReply) {
    HttpRequest request = HttpRequest::PostForm(Url, {{"a b", "я&"}, {"c", ""}});
    request.Headers.emplace_back("X-Version", "3");
    const HttpResponse response = Exchange(request, "HTTP/1.1 200 OK\r\nX-Time: 42\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_THAT(Server.Requests.at(0).Head, testing::AllOf(HasSubstr("POST /secret "), HasSubstr("X-Version: 3")));
    EXPECT_EQ(Server.Requests.at(0).Body, "a%20b=%D1%8F%26&c=");
    EXPECT_EQ(response.Result, HttpResult::Success);
    EXPECT_EQ(response.Text, "ok");
    EXPECT_EQ(response.Header("x-time"), "42");
    EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBody) {
    const HttpResponse response = Exchange(HttpRequest::Get(Url), "HTTP/1.1 401 No\r\nContent-Length: 3\r\n\r\nwho");
    EXPECT_EQ(response.Result, HttpResult::ProtocolError);
    EXPECT_EQ(response.Status, 401);
    EXPECT_EQ(response.Text, "who");
}

TEST_F(HttpTest, AnUndecodableBodyIsADataError) {
    const char* reply = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 12\r\n\r\nnot zipped!!";
    EXPECT_EQ(Exchange(HttpRequest::Get(Url), reply).Result, HttpResult::DataProcessingError);
}

TEST_F(HttpTest, SilenceAndUnsafeRequestsAreConnectionErrors) {
    const HttpRequest requests[] = {{.Url = Url, .TimeoutSeconds = 1},
                                    {.Url = "file:///etc/hostname"},
                                    {.Url = Url, .Headers = {{"A", "b\r\nInjected: 1"}}}};
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Exchange(request);
        EXPECT_EQ(response.Result, HttpResult::ConnectionError);
        EXPECT_EQ(response.Status, 0);
        EXPECT_THAT(response.Error, testing::Not(HasSubstr("secret")));
    }
    for (const LoopbackListener::Request& received : Server.Requests) {
        EXPECT_THAT(received.Head, testing::Not(HasSubstr("Injected")));
    }
}

/// A redirect keeps the rule of the first address: plain http is followed on this machine only, so that a header
/// holding a secret never crosses the network in the clear.
TEST_F(HttpTest, ARedirectIsFollowedToPlainHttpOnThisMachineOnly) {
    HttpRequest request = HttpRequest::Get(Url);
    request.Headers.emplace_back("token", "device-secret");
    request.TimeoutSeconds = 5;
    const std::string home = "HTTP/1.1 302 Found\r\nLocation: http://localhost:" + Port() +
                             "/home\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    Server.Reply = home;
    HttpResponse followed;
    Http::Send(request, [&](const HttpResponse& ended) { followed = ended; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (followed.Result == HttpResult::InProgress && std::chrono::steady_clock::now() < deadline) {
        RunFrames();
        Server.Poll();
        if (!Server.Requests.empty()) {
            Server.Reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        }
    }
    EXPECT_EQ(followed.Result, HttpResult::Success);
    EXPECT_EQ(followed.Text, "ok");
    ASSERT_EQ(Server.Requests.size(), 2u);
    EXPECT_THAT(Server.Requests[1].Head, testing::AllOf(HasSubstr("GET /home "), HasSubstr("token: device-secret")));

    for (const char* away : {"http://198.51.100.7:8080/steal", "http://[2001:db8::7]/steal"}) {
        Server.Requests.clear();
        const std::string reply = std::string("HTTP/1.1 307 Moved\r\nLocation: ") + away +
                                  "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        const HttpResponse refused = Exchange(request, reply);
        EXPECT_EQ(refused.Result, HttpResult::ConnectionError) << away;
        EXPECT_EQ(refused.Error, "A redirect to plain http off this machine was refused") << away;
        EXPECT_EQ(Server.Requests.size(), 1u) << away;
    }
}

TEST_F(HttpTest, AnAbortIsReportedOnceInTheNextFrame) {
    std::vector<std::string> errors;
    const auto exchange =
        Http::Send(HttpRequest::Get(Url), [&](const HttpResponse& ended) { errors.push_back(ended.Error); });
    Http::Abort(exchange);
    EXPECT_TRUE(errors.empty());
    RunFrames();
    Http::Abort(exchange);
    RunFrames();
    EXPECT_THAT(errors, testing::ElementsAre("Request aborted"));
}

/// The transfer goes on between frames, on the client's own thread; its completion waits for a frame's Poll and runs
/// on the thread that polls.
TEST_F(HttpTest, ATransferAdvancesBetweenFramesAndCompletesInTheFrame) {
    std::optional<std::thread::id> completedOn;
    Http::Send(HttpRequest::Post(Url, std::string(50'000, 'p'), "text/plain"),
               [&](const HttpResponse&) { completedOn = std::this_thread::get_id(); });
    ASSERT_TRUE(ServeUntilARequestArrives());
    EXPECT_EQ(Server.Requests.at(0).Body.size(), 50'000u);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(completedOn) << "no completion runs outside a frame";
    EXPECT_EQ(Http::PendingCount(), 1);
    RunFrames();
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(HttpTest, AGzipBodyIsCompressedByTheClientAndSaidSo) {
    const std::string record = R"({"Data":")" + std::string(20'000, 'r') + R"("})";
    HttpRequest request = HttpRequest::Post(Url, record, "application/json");
    request.GzipBody = true;
    EXPECT_EQ(Exchange(request, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n").Result, HttpResult::Success);
    const LoopbackListener::Request& received = Server.Requests.at(0);
    EXPECT_THAT(received.Head, HasSubstr("Content-Encoding: gzip"));
    EXPECT_LT(received.Body.size(), record.size() / 10);
    EXPECT_EQ(Gzip::Decompress(received.Body, record.size()), record);
}

/// A restart in the middle of a transfer stops and joins the client's thread: the old completion is never called, and
/// the client serves the next run.
TEST_F(HttpTest, ARestartDuringATransferDropsItCleanly) {
    Server.Reply = {};
    bool oldCompleted = false;
    Http::Send(HttpRequest::Post(Url, std::string(50'000, 'o'), "text/plain"),
               [&](const HttpResponse&) { oldCompleted = true; });
    ASSERT_TRUE(ServeUntilARequestArrives());
    Restart();
    EXPECT_EQ(Http::PendingCount(), 0);
    RunFrames(3);
    EXPECT_FALSE(oldCompleted);
    const HttpResponse response = Exchange(HttpRequest::Get(Url), "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(response.Text, "ok");
    EXPECT_FALSE(oldCompleted);
}

/// A harness that runs frames faster than the wall settles the transfers between frames: a refused connection is read
/// in the next frame, and one that waits for a silent server is no reason to wait.
TEST_F(HttpTest, SettledTransfersHaveEndedOrReachedTheirServers) {
    Server.Reply = {};
    std::optional<HttpResult> refused;
    Http::Send(HttpRequest::Get(UnansweredPort::OfThisProcess().Url() + "/refused"),
               [&](const HttpResponse& ended) { refused = ended.Result; });
    Http::Send(HttpRequest::Get(Url));
    EXPECT_TRUE(Http::SettleTransfers(std::chrono::seconds(5)));
    RunFrames();
    EXPECT_EQ(refused, HttpResult::ConnectionError);
    EXPECT_EQ(Http::PendingCount(), 1) << "the silent server's exchange goes on";
}

/// The same harness against a server of its own waits for the answers: a reply is read in the very next frame, and a
/// silent server keeps it waiting to the limit.
TEST_F(HttpTest, AwaitedAnswersAreReadInTheNextFrame) {
    Server.Reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    std::optional<HttpResult> answered;
    Http::Send(HttpRequest::Get(Url), [&](const HttpResponse& ended) { answered = ended.Result; });
    ASSERT_TRUE(ServeUntilARequestArrives());
    EXPECT_TRUE(Http::AwaitAnswers(std::chrono::seconds(5)));
    RunFrames();
    EXPECT_EQ(answered, HttpResult::Success);

    Server.Reply = {};
    Http::Send(HttpRequest::Get(Url));
    ASSERT_TRUE(ServeUntilARequestArrives());
    EXPECT_FALSE(Http::AwaitAnswers(std::chrono::milliseconds(200)));
    EXPECT_EQ(Http::PendingCount(), 1);
}

}
}
