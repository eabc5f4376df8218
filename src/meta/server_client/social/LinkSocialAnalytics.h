#pragma once

#include "meta/server_client/social/AuthProviderType.h"

#include <cstdint>
#include <string>

namespace engine {
class Json;
}

namespace game {

/// The one place where the social-account flows send their analytics events. Times are whole seconds; levels are
/// main-campaign levels, 0 without a profile.
namespace LinkSocialAnalytics {

void SendLinkSocial(AuthProviderType type, const std::string& result, int64_t time);
void SendLinkConflictShown(AuthProviderType type, int currentLevel, int linkedLevel);
/// The choice is "Current" when the current progress is kept, else "Linked".
void SendLinkConflictResolved(AuthProviderType type, const std::string& choice, int currentLevel, int linkedLevel,
                              bool automatic);
void SendRelinkSocial(AuthProviderType type, const std::string& choice, bool result, int64_t time);
void SendRestoreProgress(AuthProviderType type, const std::string& oldPlayerId, const std::string& newPlayerId);
/// The message goes out only when it is not empty.
void SendUnlinkSocial(AuthProviderType type, bool result, const std::string& message = {});
void SendSocialOpenSession(AuthProviderType type, const std::string& entryPoint, bool success);
void SendSocialCloseSession(AuthProviderType type);
void SendLinkSocialError(const std::string& code, const std::string& operation, AuthProviderType type,
                         const std::string& message);
/// As a technical event.
void SendLinkSocialSilentError(const std::string& code, const std::string& operation, AuthProviderType type,
                               const std::string& message);

/// The last event composed, for the tests of the flows that send them.
const engine::Json& LastEvent();

}

}
