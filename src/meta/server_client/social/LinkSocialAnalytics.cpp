/*
 * Builds the events of the social-account flows and passes them to Analytics. The public senders
 * put their arguments into a JSON object and call the local Send, which picks the technical or the
 * ordinary channel. Send then records the name, channel and parameters in lastEvent, which
 * LastEvent exposes and a reset empties.
 */
#include "meta/server_client/social/LinkSocialAnalytics.h"

#include "engine/object/Statics.h"
#include "engine/reflect/Json.h"
#include "meta/analytics/Analytics.h"

namespace game::LinkSocialAnalytics {
namespace {

using engine::Json;

// Holds a single event: when a flow sends two in a row, only the second can be read here.
Json lastEvent;

ON_RESET {
    lastEvent = {};
}

void Send(std::string_view name, Json parameters, bool technical = false) {
    if (technical) {
        Analytics::SendTechEvent(std::string(name), parameters);
    } else {
        Analytics::SendEvent(std::string(name), parameters);
    }
    // The parameters are moved away here, so this has to come after the Analytics calls that read
    // them.
    lastEvent = Json::MakeObject({{"Event", name}, {"Technical", technical}, {"Parameters", std::move(parameters)}});
}

std::string Service(AuthProviderType type) {
    return ToString(type);
}

// Shared by the open and the silent error event, so both carry the same four fields and differ
// only in name and channel.
Json ErrorParameters(const std::string& code, const std::string& operation, AuthProviderType type,
                     const std::string& message) {
    return Json::MakeObject(
        {{"ErrorCode", code}, {"Operation", operation}, {"Service", Service(type)}, {"Message", message}});
}

}

void SendLinkSocial(AuthProviderType type, const std::string& result, int64_t time) {
    Send("SocialLink", Json::MakeObject({{"Service", Service(type)}, {"Result", result}, {"Time", time}}));
}

void SendLinkConflictShown(AuthProviderType type, int currentLevel, int linkedLevel) {
    Send("SocialLinkConflictShown",
         Json::MakeObject({{"Service", Service(type)}, {"CurrentLevel", currentLevel}, {"LinkedLevel", linkedLevel}}));
}

// Both levels go out whatever the choice was. Choosing "Linked" at level 3 against a linked level
// 40 sends CurrentLevel 3 and LinkedLevel 40.
void SendLinkConflictResolved(AuthProviderType type, const std::string& choice, int currentLevel, int linkedLevel,
                              bool automatic) {
    Send("SocialLinkConflictResolved", Json::MakeObject({{"Service", Service(type)},
                                                         {"Choice", choice},
                                                         {"CurrentLevel", currentLevel},
                                                         {"LinkedLevel", linkedLevel},
                                                         {"Auto", automatic}}));
}

// Result is a boolean here but a text in "SocialLink", so the two fields can't be evaluated alike.
void SendRelinkSocial(AuthProviderType type, const std::string& choice, bool result, int64_t time) {
    Send("SocialRelink",
         Json::MakeObject({{"Service", Service(type)}, {"Choice", choice}, {"Result", result}, {"Time", time}}));
}

void SendRestoreProgress(AuthProviderType type, const std::string& oldPlayerId, const std::string& newPlayerId) {
    Send("SocialRestoreProgress",
         Json::MakeObject({{"Service", Service(type)}, {"OldPlayerId", oldPlayerId}, {"NewPlayerId", newPlayerId}}));
}

void SendUnlinkSocial(AuthProviderType type, bool result, const std::string& message) {
    Json parameters = Json::MakeObject({{"Service", Service(type)}, {"Result", result}});
    // The key is left out, not sent empty: an unlink without a message carries just Service and
    // Result.
    if (!message.empty()) {
        parameters.Set("Message", message);
    }
    Send("SocialUnlink", std::move(parameters));
}

// Failed attempts are sent under the login name too, so counting logins means filtering on
// IsSuccess.
void SendSocialOpenSession(AuthProviderType type, const std::string& entryPoint, bool success) {
    Send("SocialNetworkLogin",
         Json::MakeObject({{"Service", Service(type)}, {"EntryPoint", entryPoint}, {"IsSuccess", success}}));
}

void SendSocialCloseSession(AuthProviderType type) {
    Send("SocialNetworkLogout", Json::MakeObject({{"Service", Service(type)}}));
}

void SendLinkSocialError(const std::string& code, const std::string& operation, AuthProviderType type,
                         const std::string& message) {
    Send("SocialLinkError", ErrorParameters(code, operation, type, message));
}

void SendLinkSocialSilentError(const std::string& code, const std::string& operation, AuthProviderType type,
                               const std::string& message) {
    Send("SocialLinkSilentError", ErrorParameters(code, operation, type, message), true);
}

// The reference shows whichever event was sent last; copy the value to compare it with a later
// one.
const Json& LastEvent() {
    return lastEvent;
}

}
