#pragma once

#include "engine/object/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ClanMessage;

/// The clan chat as this device knows it: the server's messages merged with pushes and sends, in ascending
/// Timestamp, without those the server removed or the player hid here.
class ClanChat final {
public:
    /// The device's copy of the chat, kept in the preferences between runs.
    struct LocalCache {
        std::string Id;  ///< The clan it belongs to.
        std::vector<ClanMessage> ChatMessages;
        std::vector<int> Removed;  ///< Timestamps hidden on this device.
    };

    static constexpr const char* PreferenceKey = "ClanCache";
    /// Above this many messages only the newest SavedMessages are kept on the device.
    static constexpr size_t MaxSavedMessages = 150;
    static constexpr size_t SavedMessages = 100;

    std::vector<ClanMessage> ChatMessages;
    std::vector<int> ChatMessagesRemovedLocaly;
    /// Raised after ChatMessages changed.
    Event<> OnChatMessagesUpdated;

    /// Two entries are one message when their Timestamp, Sender and Type are equal.
    static bool IsSameMessage(const ClanMessage& first, const ClanMessage& second);
    /// Takes everything but Removed from the other entry.
    static void CopyMessage(ClanMessage& to, const ClanMessage& from);

    /// Merges a list in ascending Timestamp into the chat: the server's copy of a message wins, and removed or
    /// hidden messages leave.
    void Merge(const std::vector<ClanMessage>& messages);
    /// Appends one message unless it is hidden, known already, or was never stored by the server.
    void Add(const ClanMessage& message);
    bool Have(const ClanMessage& message) const;
    /// The first cached message with that timestamp, or null; valid until the chat changes.
    ClanMessage* Find(int timestamp);
    /// Hides the message on this device, for good.
    void Hide(const ClanMessage& message);
    /// Drops the cached join requests of these applicants, raising the event when any went; how many did.
    int RemoveJoinRequests(const std::vector<std::string>& applicants, bool firstOnly = false);
    bool HasJoinRequestFrom(std::string_view sender) const;
    void Clear();

    /// The copy to keep on the device for this clan; trims the hidden timestamps older than what it keeps.
    LocalCache MakeLocalCache(const std::string& clanId);
    /// Takes a copy read from the device when it belongs to this clan. A text that does not read is ignored.
    void RestoreLocalCache(std::string_view text, const std::string& clanId);

    bool IsHiddenLocally(int timestamp) const;

private:
    void MergeStep(const std::vector<ClanMessage>& old, size_t& j, const std::vector<ClanMessage>& messages, size_t& i);
    void Keep(const ClanMessage& message);
};

}
