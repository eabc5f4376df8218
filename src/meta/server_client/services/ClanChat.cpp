/*
 * Keeps the clan chat in one list, which server lists, pushed messages and the device's saved copy
 * all flow into. Merge rebuilds the list by walking the old and the incoming one side by side, so
 * both must be in ascending timestamp. A second list of hidden timestamps filters whatever comes
 * in, which keeps a hidden message from returning with the next server reply. Changes raise the
 * update event, except for Clear and edits made through the pointer from Find.
 */
#include "meta/server_client/services/ClanChat.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/server_client/ClanMessages.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanChat::LocalCache) {
    FIELD(Id);
    FIELD(ChatMessages);
    FIELD(Removed);
}

bool ClanChat::IsSameMessage(const ClanMessage& first, const ClanMessage& second) {
    return first.Timestamp == second.Timestamp && first.Sender == second.Sender && first.Type == second.Type;
}

void ClanChat::CopyMessage(ClanMessage& to, const ClanMessage& from) {
    to.Timestamp = from.Timestamp;
    to.Type = from.Type;
    to.Sender = from.Sender;
    to.Message = from.Message;
    to.Gift = from.Gift;
    to.Help = from.Help;
}

bool ClanChat::IsHiddenLocally(int timestamp) const {
    return std::ranges::find(ChatMessagesRemovedLocaly, timestamp) != ChatMessagesRemovedLocaly.end();
}

void ClanChat::Merge(const std::vector<ClanMessage>& messages) {
    // The old list is moved out, so the walk can read it while Keep fills the new one.
    std::vector<ClanMessage> old = std::move(ChatMessages);
    ChatMessages = {};
    ChatMessages.reserve(old.size());
    size_t j = 0;
    size_t i = 0;
    while (j < old.size() || i < messages.size()) {
        MergeStep(old, j, messages, i);
    }
    OnChatMessagesUpdated.Raise();
}

void ClanChat::MergeStep(const std::vector<ClanMessage>& old, size_t& j, const std::vector<ClanMessage>& messages,
                         size_t& i) {
    const bool hasOld = j < old.size();
    const bool hasNew = i < messages.size();
    // Both sides hold the same message: one copy goes in and both indexes advance. An old entry
    // marked Removed holds back the incoming copy too.
    if (hasOld && hasNew && IsSameMessage(old[j], messages[i])) {
        if (!old[j].Removed) {
            Keep(messages[i]);
        }
        ++j;
        ++i;
        return;
    }
    // Takes the incoming message only when it is strictly older, so at equal timestamps the cached
    // one goes first. Old 10, 30 and incoming 20, 30 give 10, 20, 30 when both 30s are the same
    // message.
    if (hasNew && (!hasOld || messages[i].Timestamp < old[j].Timestamp)) {
        Keep(messages[i]);
        ++i;
        return;
    }
    Keep(old[j]);
    ++j;
}

void ClanChat::Keep(const ClanMessage& message) {
    if (!message.Removed && !IsHiddenLocally(message.Timestamp)) {
        ChatMessages.push_back(message);
    }
}

// The message goes to the end without sorting, so the order that Merge relies on holds only if it
// is the newest.
void ClanChat::Add(const ClanMessage& message) {
    if (message.Timestamp == 0) {
        Log::Error("Skip message without timestamp");
        return;
    }
    if (IsHiddenLocally(message.Timestamp)) {
        return;
    }
    const bool known =
        std::ranges::any_of(ChatMessages, [&](const ClanMessage& cached) { return IsSameMessage(cached, message); });
    if (known) {
        return;
    }
    ChatMessages.push_back(message);
    OnChatMessagesUpdated.Raise();
}

// Compares the timestamp alone, which is looser than IsSameMessage.
bool ClanChat::Have(const ClanMessage& message) const {
    return std::ranges::any_of(ChatMessages,
                               [&](const ClanMessage& cached) { return cached.Timestamp == message.Timestamp; });
}

ClanMessage* ClanChat::Find(int timestamp) {
    const auto found = std::ranges::find(ChatMessages, timestamp, &ClanMessage::Timestamp);
    return found != ChatMessages.end() ? &*found : nullptr;
}

void ClanChat::Hide(const ClanMessage& message) {
    // Copied first, because the argument may be an entry of ChatMessages that the erase below
    // destroys.
    const int timestamp = message.Timestamp;
    if (!message.Removed) {
        ChatMessagesRemovedLocaly.push_back(timestamp);
    }
    std::erase_if(ChatMessages, [&](const ClanMessage& cached) { return cached.Timestamp == timestamp; });
    OnChatMessagesUpdated.Raise();
}

int ClanChat::RemoveJoinRequests(const std::vector<std::string>& applicants, bool firstOnly) {
    int removed = 0;
    for (auto at = ChatMessages.begin(); at != ChatMessages.end();) {
        // The applicant is looked up in Message, not in Sender as HasJoinRequestFrom does, so a
        // join request has to carry the id in both.
        const bool matches =
            at->Type == ClanMessageType::JoinRequest && std::ranges::find(applicants, at->Message) != applicants.end();
        if (!matches || (firstOnly && removed > 0)) {
            ++at;
            continue;
        }
        at = ChatMessages.erase(at);
        ++removed;
    }
    if (removed > 0) {
        OnChatMessagesUpdated.Raise();
    }
    return removed;
}

bool ClanChat::HasJoinRequestFrom(std::string_view sender) const {
    return std::ranges::any_of(ChatMessages, [&](const ClanMessage& message) {
        return message.Type == ClanMessageType::JoinRequest && message.Sender == sender;
    });
}

// Raises no event and leaves the hidden timestamps in place.
void ClanChat::Clear() {
    ChatMessages.clear();
}

ClanChat::LocalCache ClanChat::MakeLocalCache(const std::string& clanId) {
    LocalCache cache{.Id = clanId, .ChatMessages = ChatMessages, .Removed = {}};
    // 150 messages are saved whole, while 151 are cut to the newest 100. The live chat is not
    // shortened.
    if (cache.ChatMessages.size() > MaxSavedMessages) {
        cache.ChatMessages.erase(cache.ChatMessages.begin(), cache.ChatMessages.end() - SavedMessages);
    }
    // This trims the live list of hidden timestamps as well as the saved one. An empty chat gives
    // no oldest message to measure by, so nothing is trimmed then.
    if (!cache.ChatMessages.empty()) {
        const int oldest = cache.ChatMessages.front().Timestamp;
        std::erase_if(ChatMessagesRemovedLocaly, [&](int timestamp) { return timestamp < oldest; });
    }
    cache.Removed = ChatMessagesRemovedLocaly;
    return cache;
}

void ClanChat::RestoreLocalCache(std::string_view text, const std::string& clanId) {
    LocalCache cache;
    try {
        Serializer::Read(cache, Json::Parse(text));
    } catch (const std::exception& exception) {
        Log::Warning(std::string("[ClanRequests] The device's copy of the chat does not read: ") + exception.what());
        return;
    }
    if (cache.Id != clanId || cache.ChatMessages.empty()) {
        return;
    }
    // The hidden timestamps have to be in place before the merge, since Keep consults them for
    // each message.
    ChatMessagesRemovedLocaly.insert(ChatMessagesRemovedLocaly.end(), cache.Removed.begin(), cache.Removed.end());
    Merge(cache.ChatMessages);
}

}
