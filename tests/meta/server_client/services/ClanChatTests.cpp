/*
 * Checks the clan chat's cached message list: how server messages are merged in, how hidden ones
 * are kept out, and how the list is saved on the device and restored. ClanChat works without a
 * server here, as the tests fill ChatMessages directly or go through Merge and Add, then compare
 * the result as short text lines. Hiding is remembered by timestamp in ChatMessagesRemovedLocaly,
 * which is why it outlasts later merges and travels with the saved copy.
 */
#include "engine/reflect/Serializer.h"
#include "meta/server_client/ClanMessages.h"
#include "meta/server_client/services/ClanChat.h"
#include "support/EngineTest.h"

namespace game {
namespace {

ClanMessage Message(int timestamp, std::string sender, std::string text = "",
                    ClanMessageType type = ClanMessageType::Message) {
    return ClanMessage{.Timestamp = timestamp, .Type = type, .Sender = std::move(sender), .Message = std::move(text)};
}

// Stands for the server's note that a message was deleted; a merge matches it to the cached one by
// timestamp and sender, so the text may be empty.
ClanMessage Removed(ClanMessage message) {
    message.Removed = true;
    return message;
}

class ClanChats : public EngineTest {
protected:
    /// "timestamp:sender:text" of each cached message.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& message : Chat.ChatMessages) {
            shown.push_back(std::to_string(message.Timestamp) + ":" + message.Sender + ":" + message.Message);
        }
        return shown;
    }

    ClanChat Chat;
};

using Lines = std::vector<std::string>;

TEST_F(ClanChats, AMergeKeepsOrderTakesTheServersCopyAndDropsRemovedOnes) {
    Chat.ChatMessages = {Message(10, "a", "old"), Message(20, "b", "gone soon"), Message(30, "c", "mine")};
    // One merge covers the cases together: 5 goes in front, 10 takes the new text, 20 is dropped,
    // 25 was not cached and adds nothing, 30 stays though the server did not send it, and 40 goes
    // last.
    Chat.Merge({Message(5, "z", "earlier"), Message(10, "a", "edited"), Removed(Message(20, "b")),
                Removed(Message(25, "y")), Message(40, "d", "later")});
    EXPECT_EQ(Shown(), (Lines{"5:z:earlier", "10:a:edited", "30:c:mine", "40:d:later"}));
}

TEST_F(ClanChats, MessagesOfOneTimestampFromTwoSendersBothStayTheCachedOneFirst) {
    Chat.ChatMessages = {Message(10, "a", "cached")};
    Chat.Merge({Message(10, "b", "server")});
    EXPECT_EQ(Shown(), (Lines{"10:a:cached", "10:b:server"}));
}

TEST_F(ClanChats, AHiddenMessageNeverComesBack) {
    Chat.ChatMessages = {Message(10, "a", "rude"), Message(20, "b", "fine")};
    int updates = 0;
    Chat.OnChatMessagesUpdated.Add([&] { ++updates; });
    Chat.Hide(Chat.ChatMessages[0]);
    Chat.Merge({Message(10, "a", "rude"), Message(20, "b", "fine")});
    // Both ways in are tried, since a hidden message may arrive by a merge or singly. The three
    // calls on the chat raise two updates.
    Chat.Add(Message(10, "a", "rude"));
    EXPECT_EQ(Shown(), (Lines{"20:b:fine"}));
    EXPECT_EQ(updates, 2);
}

TEST_F(ClanChats, AddSkipsUnstoredAndKnownMessages) {
    Chat.Add(Message(0, "a", "unsent"));
    EXPECT_TRUE(TakeError("Skip message without timestamp"));
    Chat.Add(Message(10, "a", "hello"));
    // Timestamp and sender already match a cached message, so the first text stays; unlike a
    // merge, Add does not replace.
    Chat.Add(Message(10, "a", "hello again"));
    EXPECT_EQ(Shown(), (Lines{"10:a:hello"}));
    // The sender differs and the answer is still true: Have goes by the timestamp.
    EXPECT_TRUE(Chat.Have(Message(10, "other")));
}

TEST_F(ClanChats, JoinRequestsOfOneTimestampHideTogether) {
    Chat.Merge(
        {Message(50, "p1", "p1", ClanMessageType::JoinRequest), Message(50, "p2", "p2", ClanMessageType::JoinRequest)});
    ASSERT_EQ(Chat.ChatMessages.size(), 2u);
    Chat.Hide(Chat.ChatMessages[0]);
    EXPECT_TRUE(Chat.ChatMessages.empty());
}

TEST_F(ClanChats, TheDeviceKeepsTheNewestHundredAboveAHundredAndFifty) {
    for (const size_t count : {150u, 151u}) {
        ClanChat chat;
        for (size_t index = 1; index <= count; ++index) {
            chat.ChatMessages.push_back(Message(static_cast<int>(index), "a"));
        }
        chat.ChatMessagesRemovedLocaly = {1, 60, 200};
        // With 151 messages the copy keeps 52 to 151. The hidden timestamp 1 is older than all of
        // these and is dropped, while 60 and 200 stay. With 150 nothing is cut.
        const ClanChat::LocalCache cache = chat.MakeLocalCache("clan");
        const size_t kept = count == 150 ? 150 : 100;
        EXPECT_EQ(cache.ChatMessages.size(), kept);
        EXPECT_EQ(chat.ChatMessages.size(), count) << "the cache itself stays whole";
        const std::vector<int> removed = count == 150 ? std::vector<int>{1, 60, 200} : std::vector<int>{60, 200};
        EXPECT_EQ(cache.Removed, removed);
    }
}

TEST_F(ClanChats, TheDeviceCopyServesItsOwnClanOnlyAndABadOneIsIgnored) {
    ClanChat saved;
    saved.ChatMessages = {Message(10, "a", "hi")};
    saved.ChatMessagesRemovedLocaly = {12};
    const std::string text = Serializer::Write(saved.MakeLocalCache("clan1")).Dump();

    Chat.RestoreLocalCache(text, "clan2");
    EXPECT_TRUE(Chat.ChatMessages.empty());
    // The text is cut short and holds a number where a list belongs; the right clan id does not
    // save it, and the chat stays empty.
    Chat.RestoreLocalCache("{\"Id\": \"clan1\", \"ChatMessages\": 7", "clan1");
    EXPECT_TRUE(Chat.ChatMessages.empty());
    Chat.RestoreLocalCache(text, "clan1");
    EXPECT_EQ(Shown(), (Lines{"10:a:hi"}));
    EXPECT_EQ(Chat.ChatMessagesRemovedLocaly, std::vector<int>{12});
}

}
}
