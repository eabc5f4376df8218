#include "meta/server_client/services/ClanChat.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/clans/ClanMessage.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanChat::LocalCache) {
    FIELD(Id);
    FIELD(ChatMessages);
    FIELD(Removed);
}

bool ClanChat::IsHiddenLocally(int timestamp) const {
    return std::ranges::find(ChatMessagesRemovedLocaly, timestamp) != ChatMessagesRemovedLocaly.end();
}

void ClanChat::Merge(const std::vector<Ref<ClanMessage>>& messages) {
    std::vector<Ref<ClanMessage>> old = std::move(ChatMessages);
    ChatMessages = {};
    ChatMessages.reserve(old.size());
    size_t j = 0;
    size_t i = 0;
    while (j < old.size() || i < messages.size()) {
        MergeStep(old, j, messages, i);
    }
    OnChatMessagesUpdated.Raise();
}

void ClanChat::MergeStep(const std::vector<Ref<ClanMessage>>& old, size_t& j,
                         const std::vector<Ref<ClanMessage>>& messages, size_t& i) {
    const bool hasOld = j < old.size();
    const bool hasNew = i < messages.size();
    if (hasOld && hasNew && old[j]->IsSameAs(*messages[i])) {
        if (!old[j]->Removed && !messages[i]->Removed && !IsHiddenLocally(messages[i]->Timestamp)) {
            ChatMessages.push_back(messages[i]);
        }
        ++j;
        ++i;
        return;
    }
    if (hasNew && (!hasOld || messages[i]->Timestamp < old[j]->Timestamp)) {
        KeepNew(messages[i]);
        ++i;
        return;
    }
    KeepOld(old[j]);
    ++j;
}

void ClanChat::KeepNew(const Ref<ClanMessage>& message) {
    if (!message->Removed && !IsHiddenLocally(message->Timestamp)) {
        ChatMessages.push_back(message);
    }
}

void ClanChat::KeepOld(const Ref<ClanMessage>& message) {
    if (!message->Removed && !IsHiddenLocally(message->Timestamp)) {
        ChatMessages.push_back(message);
    }
}

void ClanChat::Add(const Ref<ClanMessage>& message) {
    if (!message) {
        return;
    }
    if (message->Timestamp == 0) {
        Log::Error("Skip message without timestamp");
        return;
    }
    if (IsHiddenLocally(message->Timestamp)) {
        return;
    }
    const bool known =
        std::ranges::any_of(ChatMessages, [&](const Ref<ClanMessage>& cached) { return cached->IsSameAs(*message); });
    if (known) {
        return;
    }
    ChatMessages.push_back(message);
    OnChatMessagesUpdated.Raise();
}

bool ClanChat::Have(const ClanMessage& message) const {
    return static_cast<bool>(Find(message.Timestamp));
}

Ref<ClanMessage> ClanChat::Find(int timestamp) const {
    for (const Ref<ClanMessage>& cached : ChatMessages) {
        if (cached->Timestamp == timestamp) {
            return cached;
        }
    }
    return {};
}

void ClanChat::Hide(const ClanMessage& message) {
    const int timestamp = message.Timestamp;
    if (!message.Removed) {
        ChatMessagesRemovedLocaly.push_back(timestamp);
    }
    std::erase_if(ChatMessages, [&](const Ref<ClanMessage>& cached) { return cached->Timestamp == timestamp; });
    OnChatMessagesUpdated.Raise();
}

int ClanChat::RemoveJoinRequests(const std::vector<std::string>& applicants, bool firstOnly) {
    int removed = 0;
    for (auto at = ChatMessages.begin(); at != ChatMessages.end();) {
        const bool matches = (*at)->Type == ClanMessageType::JoinRequest &&
                             std::ranges::find(applicants, (*at)->Message) != applicants.end();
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

void ClanChat::Clear() {
    ChatMessages.clear();
}

ClanChat::LocalCache ClanChat::MakeLocalCache(const std::string& clanId) {
    LocalCache cache{.Id = clanId, .ChatMessages = ChatMessages, .Removed = {}};
    if (cache.ChatMessages.size() > MaxSavedMessages) {
        cache.ChatMessages.erase(cache.ChatMessages.begin(), cache.ChatMessages.end() - SavedMessages);
    }
    if (!cache.ChatMessages.empty()) {
        const int oldest = cache.ChatMessages.front()->Timestamp;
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
    std::erase(cache.ChatMessages, nullptr);
    ChatMessagesRemovedLocaly.insert(ChatMessagesRemovedLocaly.end(), cache.Removed.begin(), cache.Removed.end());
    Merge(cache.ChatMessages);
}

}
