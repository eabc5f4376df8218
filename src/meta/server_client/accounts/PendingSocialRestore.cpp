/*
 * Keeps one pending social-login restore under three fixed keys, split between two stores and
 * flushed to disk at each change. A second Set overwrites the first.
 */
#include "meta/server_client/accounts/PendingSocialRestore.h"

#include "engine/storage/Preferences.h"
#include "platform/credentials/CredentialStore.h"

namespace game::PendingSocialRestore {

namespace Preferences = engine::Preferences;

void Set(const std::string& server, AuthProviderType type, const std::string& token) {
    Preferences::SetString(ServerKey, server);
    Preferences::SetInt(TypeKey, static_cast<int>(type));
    CredentialStore::Set(TokenKey, token);
    Preferences::Flush();
}

bool Has() {
    // The server name marks that a restore is pending, so Set needs a non-empty one.
    return !Server().empty();
}

std::string Server() {
    return Preferences::GetString(ServerKey);
}

AuthProviderType Type() {
    return static_cast<AuthProviderType>(Preferences::GetInt(TypeKey, 0));
}

std::string Token() {
    // A missing token reads as empty instead of failing.
    return CredentialStore::Get(TokenKey).value_or("");
}

void Clear() {
    Preferences::DeleteKey(ServerKey);
    Preferences::DeleteKey(TypeKey);
    CredentialStore::Remove(TokenKey);
    Preferences::Flush();
}

}
