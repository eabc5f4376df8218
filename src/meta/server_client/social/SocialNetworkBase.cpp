/*
 * Wraps the adapter-specific core calls of a social network, so that opening and closing a session
 * report analytics before the caller's completion runs. Initialisation passes on only its success
 * flag.
 */
#include "meta/server_client/social/SocialNetworkBase.h"

#include "meta/server_client/social/LinkSocialAnalytics.h"

namespace game {

void SocialNetworkBase::Init(std::function<void(bool)> onCompleted) {
    // An automatic sign-in during initialisation is not a session the player opened: it sends no event.
    InitCore([onCompleted = std::move(onCompleted)](bool initSuccess, bool, bool) {
        if (onCompleted) {
            onCompleted(initSuccess);
        }
    });
}

// A failed opening is reported too, with its success flag. The type is read up front and captured
// by value, so the completion does not need this object.
void SocialNetworkBase::OpenSession(const std::string& entryPoint, std::function<void(bool)> onCompleted) {
    const AuthProviderType type = Type();
    OpenSessionCore([type, entryPoint, onCompleted = std::move(onCompleted)](bool success) {
        LinkSocialAnalytics::SendSocialOpenSession(type, entryPoint, success);
        if (onCompleted) {
            onCompleted(success);
        }
    });
}

void SocialNetworkBase::CloseSession(std::function<void()> onCompleted) {
    const AuthProviderType type = Type();
    CloseSessionCore([type, onCompleted = std::move(onCompleted)]() {
        LinkSocialAnalytics::SendSocialCloseSession(type);
        if (onCompleted) {
            onCompleted();
        }
    });
}

}
