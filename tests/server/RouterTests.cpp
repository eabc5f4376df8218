/*
 * Checks what the router does around the handlers: the server time on each reply, unknown paths,
 * unreadable or oversized bodies, tokens, gzip and the clock offset. Most tests go through the
 * fixture's Post and Send. Two that need exact control of the HTTP exchange talk to the port
 * through Boost.Beast, and one hands a ServerRequest straight to the router.
 */
#include "ServerFixture.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace server {

namespace {

using RouterTest = ServerFixture;

TEST_F(RouterTest, EveryReplyBeginsWithTheServerTime) {
    Player player = Login("router-device");
    // An open call, an unknown path, a signed-in call and one lacking its token, so that refusals
    // are covered as well as successes.
    const std::pair<std::string, std::string> calls[] = {
        {"settings/version", ""}, {"no/such/path", ""}, {"save/load", player.Token}, {"save/load", ""}};
    for (const auto& [path, token] : calls) {
        TestReply reply = Post(path, Json::object(), token);
        ASSERT_FALSE(reply.Headers.empty()) << path;
        EXPECT_EQ(reply.Headers.front().first, "X-Env-T") << path;
        long long serverTime = std::stoll(reply.Headers.front().second);
        // The clock runs on between the reply and this comparison, hence the tolerance of five
        // seconds.
        EXPECT_NEAR(static_cast<double>(serverTime), static_cast<double>(_server->Clock().Now()), 5.0);
    }
}

TEST_F(RouterTest, APathNotBuiltAnswers404EvenWithoutAToken) {
    // Near misses of real paths: letter case counts, and an unknown path gets 404 before the
    // missing token could bring a 401.
    for (const std::string path : {"raids/get", "save/CheckOwner", "Save/save", "clans/Get", ""}) {
        TestReply reply = Post(path, Json::object());
        EXPECT_EQ(reply.Status, 404) << path;
        EXPECT_NE(reply.Body, "{}") << path;
    }
}

TEST_F(RouterTest, RefusesWhatItCannotRead) {
    Player player = Login("router-device");
    EXPECT_EQ(Send("save/save", "[1,2]", {.Token = player.Token}).Status, 400);
    EXPECT_EQ(Send("save/save", "{\"Version\":\"one\"}", {.Token = player.Token}).Status, 400);
    TestReply damaged =
        Send("save/save", "not gzip", {.Token = player.Token, .Headers = {{"Content-Encoding", "gzip"}}});
    EXPECT_EQ(damaged.Status, 400);
    ASSERT_FALSE(damaged.Headers.empty());
    EXPECT_EQ(damaged.Headers.front().first, "X-Env-T");
    TestReply tooLong = Send("save/save", std::string(17 * 1024 * 1024, ' '), {.Token = player.Token});
    EXPECT_EQ(tooLong.Status, 413);
    // Even a body refused for its size gets the time header.
    EXPECT_EQ(tooLong.Header("X-Env-T").empty(), false);
}

TEST_F(RouterTest, RefusesBodiesMeantToHarmTheServer) {
    Player player = Login("router-device");
    // A reader that stops at the zero byte would see a complete, valid save, so the whole length
    // has to be looked at.
    std::string nul = std::string(R"({"Version":0,"Data":"x"})") + '\0' + R"({"Data":"y"})";
    EXPECT_EQ(Send("save/save", nul, {.Token = player.Token}).Status, 400);
    // 100,000 nested arrays could exhaust the stack of a parser that recurses without a limit.
    std::string deep = R"({"Data":"x","Deep":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_EQ(Send("save/save", deep, {.Token = player.Token}).Status, 400);
    // The zeros pack down to very little, so the limit has to hold for the unpacked size as well.
    TestReply bomb = Send("save/save", std::string(17 * 1024 * 1024, '0'), {.Token = player.Token, .Gzip = true});
    EXPECT_EQ(bomb.Status, 413);
    // An ordinary call afterwards shows that the server is still running.
    EXPECT_EQ(Post("save/load", Json(), player.Token).Status, 200);
}

TEST_F(RouterTest, AnUploadsOwnChecksAnswerOnlyAnAdmittedCallerAndInTheirOrder) {
    Player player = Login("router-device");
    // The nesting sits inside the Data string, where parsing the request body does not meet it;
    // the string has to be checked separately.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    // The signature's first letter: all six of its bits are signed, unlike the last letter's.
    std::string forged = player.Token;
    char& signatureStart = forged[forged.rfind('.') + 1];
    signatureStart = signatureStart == 'A' ? 'B' : 'A';
    struct Case {
        std::string Token;
        Json Body;
        int Status;
        std::string Error;
    };
    // Several rows carry two faults, so the error tells which check comes first: the token before
    // Version, and Version before the depth of Data.
    const Case cases[] = {
        {"", {{"Version", 0}, {"Data", deep}}, 401, "not signed in"},
        {forged, {{"Version", 0}, {"Data", deep}}, 401, "not signed in"},
        {player.Token, {{"Version", -1}, {"Data", deep}}, 400, "Version must be a 32-bit number of 0 or more"},
        {player.Token, {{"Version", 0}, {"Data", ""}}, 400, "Data must hold the record"},
        {player.Token, {{"Version", 0}, {"Data", deep}}, 400, "Data nests too deeply"},
        {player.Token,
         {{"Version", 0}, {"Data", "{}"}, {"RequestId", "seven"}},
         400,
         "RequestId must be a whole number"},
    };
    for (const Case& call : cases) {
        TestReply reply = Post("save/save", call.Body, call.Token);
        EXPECT_EQ(reply.Status, call.Status) << call.Body;
        EXPECT_EQ(reply.BodyJson()["Error"], call.Error) << call.Body;
    }
    // None of the refused saves was stored.
    EXPECT_EQ(PostJson("save/load", Json(), player.Token)["Found"], false);
    // A request handed to the router directly, as the tools do, is checked the same.
    ServerRequest direct;
    direct.Method = "POST";
    direct.Path = "save/save";
    direct.Headers["authorization"] = "Bearer " + player.Token;
    direct.Body = Json{{"Version", 0}, {"Data", deep}}.dump();
    ServerReply reply = _server->Routes().Handle(direct);
    EXPECT_EQ(reply.Status, 400);
    EXPECT_EQ(Json::parse(reply.Body)["Error"], "Data nests too deeply");
    direct.Headers["authorization"] = "Bearer " + forged;
    // The request object is used a second time, so what it kept from the first pass is cleared;
    // the forged token must be judged afresh.
    direct.Screened.reset();
    EXPECT_EQ(_server->Routes().Handle(direct).Status, 401);
}

TEST_F(RouterTest, RefusesARequestThatCarriesTwoTokens) {
    namespace http = boost::beast::http;
    Player first = Login("first-device");
    Player second = Login("second-device");
    boost::asio::io_context context;
    boost::beast::tcp_stream stream(context);
    stream.connect(boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), Port()));
    http::request<http::string_body> request{http::verb::post, "/save/load", 11};
    request.insert(http::field::authorization, "Bearer " + first.Token);
    // insert adds a second field of the same name, where set would replace the first.
    request.insert(http::field::authorization, "Bearer " + second.Token);
    request.prepare_payload();
    http::write(stream, request);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> reply;
    http::read(stream, buffer, reply);
    EXPECT_EQ(reply.result(), http::status::bad_request);
}

TEST_F(RouterTest, TellsAClientThatAsksFirstToGoOn) {
    namespace http = boost::beast::http;
    boost::asio::io_context context;
    boost::beast::tcp_stream stream(context);
    stream.connect(boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), Port()));
    http::request<http::string_body> request{http::verb::post, "/auth/device", 11};
    request.set(http::field::expect, "100-continue");
    request.body() = R"({"DeviceId":"patient"})";
    request.prepare_payload();
    // The serializer remembers how far it has written: the header goes out now, and the body only
    // after the server's 100 reply has been read.
    http::request_serializer<http::string_body> serializer(request);
    http::write_header(stream, serializer);
    // Both reads share this buffer, because the first may already take in bytes that belong to the
    // second reply.
    boost::beast::flat_buffer buffer;
    http::response<http::empty_body> goOn;
    http::read(stream, buffer, goOn);
    EXPECT_EQ(goOn.result(), http::status::continue_);
    http::write(stream, serializer);
    http::response<http::string_body> reply;
    http::read(stream, buffer, reply);
    EXPECT_EQ(reply.result(), http::status::ok);
    EXPECT_NE(reply.body().find("PlayerId"), std::string::npos);
}

TEST_F(RouterTest, CompressesLongRepliesForAClientThatAcceptsGzip) {
    Player player = Login("router-device");
    // 4000 repeated letters make the reply long enough to be compressed.
    std::string record = Json{{"Filler", std::string(4000, 'z')}}.dump();
    PostJson("save/save", {{"Version", 0}, {"Data", record}, {"RequestId", 1}}, player.Token);
    TestReply plain = Send("save/load", "", {.Token = player.Token});
    TestReply packed = Send("save/load", "", {.Token = player.Token, .Headers = {{"Accept-Encoding", "gzip"}}});
    EXPECT_EQ(plain.Header("Content-Encoding"), "");
    EXPECT_EQ(packed.Header("Content-Encoding"), "gzip");
    // The fixture's client has unpacked the body by now, so both must match exactly.
    EXPECT_EQ(plain.Body, packed.Body);
}

TEST_F(RouterTest, TheClockOffsetMovesTheServerTime) {
    long long before = std::stoll(Post("settings/version", Json::object()).Header("X-Env-T"));
    PostJson("admin/clock", {{"Advance", 2 * 86400}});
    long long after = std::stoll(Post("settings/version", Json::object()).Header("X-Env-T"));
    EXPECT_NEAR(static_cast<double>(after - before), 2.0 * 86400, 5.0);
    // The offset has to outlive the server process; without storing it, the time would fall back
    // by two days.
    Restart();
    long long restarted = std::stoll(Post("settings/version", Json::object()).Header("X-Env-T"));
    EXPECT_NEAR(static_cast<double>(restarted - before), 2.0 * 86400, 5.0);
}

TEST_F(RouterTest, TheClockCanBeSetToAMoment) {
    PostJson("admin/clock", {{"At", 1773655200}});
    long long now = std::stoll(Post("settings/version", Json::object()).Header("X-Env-T"));
    EXPECT_NEAR(static_cast<double>(now), 1773655200.0, 5.0);
    // With both fields given, Advance is added on top of At, so the result is a day after that
    // moment and not a day after the current time.
    PostJson("admin/clock", {{"At", 1773655200}, {"Advance", 86400}});
    now = std::stoll(Post("settings/version", Json::object()).Header("X-Env-T"));
    EXPECT_NEAR(static_cast<double>(now), 1773655200.0 + 86400, 5.0);
}

}

}
