#pragma once

#include "meta/server_client/AuthMessages.h"

#include <string>

namespace game {

/// A social-login restore carried across a restart onto another server: the server and provider in the preferences,
/// the provider's token in the credential store.
namespace PendingSocialRestore {

constexpr const char* ServerKey = "PENDING_RESTORE_SERVER";
constexpr const char* TypeKey = "PENDING_RESTORE_TYPE";
constexpr const char* TokenKey = "PENDING_RESTORE_TOKEN";

void Set(const std::string& server, AuthProviderType type, const std::string& token);
bool Has();
std::string Server();
/// Device when none is stored.
AuthProviderType Type();
std::string Token();
void Clear();

}

}
