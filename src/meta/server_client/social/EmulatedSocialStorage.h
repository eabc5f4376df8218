#pragma once

#include "meta/server_client/social/AuthProviderType.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The sessions of the emulated social network, kept per player in the preferences under "EmulatedSocial_" + the
/// current player id.
class EmulatedSocialStorage {
public:
    struct ProviderEntry {
        std::string Type;  ///< The provider's value name.
        std::string UserId;
        std::string Token;
    };

    struct StorageData {
        std::vector<ProviderEntry> Providers;
    };

    struct ProviderData {
        std::string UserId;
        std::string Token;
    };

    static constexpr const char* KeyPrefix = "EmulatedSocial_";

    static std::optional<ProviderData> Get(AuthProviderType type);
    static void Set(AuthProviderType type, const std::string& userId, const std::string& token);
    static void Remove(AuthProviderType type);
    static void Clear();
    /// The next read goes to the preferences again.
    static void ForgetCache();
    static const StorageData& Load();
    static void Save(const StorageData& data);

private:
    static std::string CurrentPlayerId();
    static std::string Key(const std::string& playerId);

    static StorageData _cache;
    static std::optional<std::string> _cachedPlayerId;
};

}
