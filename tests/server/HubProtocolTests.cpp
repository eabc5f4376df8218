/*
 * Checks the hub's message format without a server: splitting a receive buffer into messages,
 * answering the handshake, reading fields and writing frames. Messages are JSON texts that each
 * end with the byte 0x1e. TakeMessages removes the complete ones from the buffer and leaves an
 * unfinished tail for the next read. Content that cannot be used gives null or default values
 * instead of an exception.
 */
#include "server/HubProtocol.h"

#include <gtest/gtest.h>

namespace server {

namespace {

TEST(HubProtocol, TakesWholeMessagesAndKeepsTheRest) {
    // Two messages are complete, the second of them unreadable, and the third has no end mark yet.
    // The unreadable one keeps its place in the result as null.
    std::string buffer = std::string(R"({"type":6})") + '\x1e' + "not json" + '\x1e' + R"({"type":1,"tar)";
    std::vector<Json> messages = HubProtocol::TakeMessages(buffer);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]["type"], 6);
    EXPECT_TRUE(messages[1].is_null());
    EXPECT_EQ(buffer, R"({"type":1,"tar)");
}

TEST(HubProtocol, ReadsAMessageNestedTooDeeplyAsUnreadable) {
    // Copying such a message recursed once a level and ended the server.
    std::string deep = R"({"type":1,"arguments":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // A sound message follows the deep one, to show that reading goes on after it.
    std::string buffer = deep + '\x1e' + R"({"type":6})" + '\x1e';
    std::vector<Json> messages = HubProtocol::TakeMessages(buffer);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[0].is_null());
    EXPECT_EQ(messages[1]["type"], 6);
}

TEST(HubProtocol, AnswersTheHandshakeOfJsonVersionOneOnly) {
    EXPECT_EQ(HubProtocol::HandshakeReply({{"protocol", "json"}, {"version", 1}}), std::string("{}") + '\x1e');
    // Besides another protocol and another version, fields of the wrong type are refused too: 1.5
    // must not be rounded to version 1.
    for (const Json& request :
         {Json{{"protocol", "messagepack"}, {"version", 1}}, Json{{"protocol", "json"}, {"version", 2}}, Json(),
          Json{{"protocol", 1}, {"version", 1}}, Json{{"protocol", "json"}, {"version", "1"}},
          Json{{"protocol", "json"}, {"version", 1.5}}}) {
        // The end mark is not JSON, so the last character is cut off before parsing.
        Json reply = Json::parse(
            HubProtocol::HandshakeReply(request).substr(0, HubProtocol::HandshakeReply(request).size() - 1));
        EXPECT_TRUE(reply.contains("error")) << request;
    }
}

TEST(HubProtocol, ReadsFieldsOfTheWrongTypeAsAbsent) {
    const HubProtocol::Received sound = HubProtocol::Read(
        {{"type", 1}, {"target", "SetPlayfabId"}, {"invocationId", "7"}, {"arguments", Json::array({"p"})}});
    EXPECT_EQ(sound.Type, 1);
    EXPECT_EQ(sound.Target, "SetPlayfabId");
    EXPECT_EQ(sound.InvocationId, "7");
    EXPECT_EQ(sound.Arguments, Json::array({"p"}));
    // 1e30 is a number but fits no integer type, so it reads as type 0 like the string "1". The
    // last two messages are not objects at all and give the same defaults.
    for (const Json& message :
         {Json{{"type", "1"}, {"target", 1}, {"invocationId", 7}, {"arguments", "p"}},
          Json{{"type", 1e30}, {"target", nullptr}, {"arguments", Json::object()}}, Json(), Json::array({1})}) {
        const HubProtocol::Received received = HubProtocol::Read(message);
        EXPECT_EQ(received.Type, 0) << message;
        EXPECT_EQ(received.Target, "") << message;
        EXPECT_EQ(received.InvocationId, "") << message;
        EXPECT_EQ(received.Arguments, Json::array()) << message;
    }
}

TEST(HubProtocol, FramesInvocationsAndCompletions) {
    // The argument is wrapped in an array, so an empty object becomes [{}]. Keys come out in
    // alphabetical order, which lets the test compare whole strings.
    std::string push = HubProtocol::InvocationOf("RefreshFriends", Json::object());
    EXPECT_EQ(push, std::string(R"({"arguments":[{}],"target":"RefreshFriends","type":1})") + '\x1e');
    // With an empty second argument the completion carries a null result and no error field.
    std::string completion = HubProtocol::CompletionOf("7", "");
    EXPECT_EQ(completion, std::string(R"({"invocationId":"7","result":null,"type":3})") + '\x1e');
}

}

}
