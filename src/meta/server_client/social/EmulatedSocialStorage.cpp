/*
 * Keeps a list of provider sessions as JSON text in the preferences, with the current player's
 * list cached in memory. Get reads through Load. Set and Remove copy the loaded list, change the
 * copy and pass it to Save, which replaces the cache and writes the preferences. Load checks the
 * player id each time, so a change of player leads to a fresh read.
 */
#include "meta/server_client/social/EmulatedSocialStorage.h"

#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace game {

DESCRIBE(EmulatedSocialStorage::ProviderEntry) {
    FIELD(Type);
    FIELD(UserId);
    FIELD(Token);
}

DESCRIBE(EmulatedSocialStorage::StorageData) {
    FIELD(Providers);
}

namespace Preferences = engine::Preferences;

EmulatedSocialStorage::StorageData EmulatedSocialStorage::_cache;
std::optional<std::string> EmulatedSocialStorage::_cachedPlayerId;

ON_RESET {
    EmulatedSocialStorage::ForgetCache();
}

std::optional<EmulatedSocialStorage::ProviderData> EmulatedSocialStorage::Get(AuthProviderType type) {
    const std::string name = ToString(type);
    for (const ProviderEntry& entry : Load().Providers) {
        if (entry.Type == name) {
            return ProviderData{.UserId = entry.UserId, .Token = entry.Token};
        }
    }
    return std::nullopt;
}

void EmulatedSocialStorage::Set(AuthProviderType type, const std::string& userId, const std::string& token) {
    StorageData data = Load();
    const std::string name = ToString(type);
    auto found = std::ranges::find(data.Providers, name, &ProviderEntry::Type);
    if (found == data.Providers.end()) {
        data.Providers.push_back({.Type = name, .UserId = userId, .Token = token});
    } else {
        found->UserId = userId;
        found->Token = token;
    }
    Save(data);
}

void EmulatedSocialStorage::Remove(AuthProviderType type) {
    StorageData data = Load();
    std::erase_if(data.Providers, [name = ToString(type)](const ProviderEntry& entry) { return entry.Type == name; });
    Save(data);
}

void EmulatedSocialStorage::Clear() {
    // Without this, Load would go on returning the deleted sessions from memory. Only the current
    // player's key is deleted.
    ForgetCache();
    Preferences::DeleteKey(Key(CurrentPlayerId()));
}

void EmulatedSocialStorage::ForgetCache() {
    _cache = {};
    _cachedPlayerId.reset();
}

const EmulatedSocialStorage::StorageData& EmulatedSocialStorage::Load() {
    const std::string playerId = CurrentPlayerId();
    // An unset cached id equals no string, so the first Load after ForgetCache reads the
    // preferences.
    if (_cachedPlayerId == playerId) {
        return _cache;
    }
    // Recorded before the read, so a missing or unreadable text is cached as an empty list and not
    // parsed again on each call.
    _cachedPlayerId = playerId;
    _cache = {};
    const std::string text = Preferences::GetString(Key(playerId));
    if (text.empty()) {
        return _cache;
    }
    try {
        engine::Serializer::Read(_cache, engine::Json::Parse(text));
    } catch (const std::exception&) {
        // Read may have filled part of the list before it threw; half a list must not stay cached.
        _cache = {};
    }
    return _cache;
}

void EmulatedSocialStorage::Save(const StorageData& data) {
    _cache = data;
    _cachedPlayerId = CurrentPlayerId();
    Preferences::SetString(Key(*_cachedPlayerId), engine::Serializer::Write(data).Dump());
    Preferences::Flush();
}

std::string EmulatedSocialStorage::CurrentPlayerId() {
    // Without a stored player id the key is "EmulatedSocial_Local". Sessions saved under it are
    // not found once an id is stored.
    return Preferences::GetString("PlayfabId", "Local");
}

std::string EmulatedSocialStorage::Key(const std::string& playerId) {
    return KeyPrefix + playerId;
}

}
