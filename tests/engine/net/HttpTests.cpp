#include "engine/net/Http.h"
#include "support/EngineTest.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

namespace engine {
namespace {

using testing::HasSubstr;

/// Plays a server on loopback, between the frames of the test.
class HttpTest : public EngineTest {
protected:
    HttpTest() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_listener, 4);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        Url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/secret";
        setenv("no_proxy", "127.0.0.1", 1);
    }

    ~HttpTest() override {
        close(_connection);
        close(_listener);
    }

    /// Runs frames until the exchange ends. With an empty reply the server stays silent.
    HttpResponse Exchange(const HttpRequest& request, const std::string& reply = {}) {
        HttpResponse response;
        Http::Send(request, [&](const HttpResponse& ended) { response = ended; });
        for (int frame = 0; frame < 5000 && response.Result == HttpResult::InProgress; ++frame) {
            RunFrames();
            if (ReceiveMore() && Received.find("\r\n\r\n" + request.Body) != std::string::npos) {
                send(_connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return response;
    }

    std::string Url;
    std::string Received;

private:
    bool ReceiveMore() {
        if (_connection < 0) {
            _connection = accept(_listener, nullptr, nullptr);
        }
        char buffer[4096];
        const ssize_t count = recv(_connection, buffer, sizeof(buffer), MSG_DONTWAIT);
        Received.append(buffer, std::max<ssize_t>(count, 0));
        return count > 0;
    }

    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int _connection = -1;
};

TEST_F(HttpTest, PostsAFormAndReadsTheReply) {
    HttpRequest request = HttpRequest::PostForm(Url, {{"a b", "я&"}, {"c", ""}});
    request.Headers.emplace_back("X-Version", "3");
    const HttpResponse response = Exchange(request, "HTTP/1.1 200 OK\r\nX-Time: 42\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_THAT(Received, testing::AllOf(HasSubstr("POST /secret "), HasSubstr("X-Version: 3\r\n"),
                                         HasSubstr("\r\n\r\na%20b=%D1%8F%26&c=")));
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
    EXPECT_THAT(Received, testing::Not(HasSubstr("Injected")));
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

}
}
