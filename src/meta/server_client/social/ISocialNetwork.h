#pragma once

#include "meta/server_client/social/AuthProviderType.h"

#include <functional>
#include <string>

namespace game {

/// A provider whose credential the game server accepts for login and linking.
class ILoginAuthProvider {
public:
    virtual ~ILoginAuthProvider() = default;

    virtual AuthProviderType Type() const = 0;
    /// Empty when there is none.
    virtual std::string Token() const = 0;
};

/// One outside sign-in service behind one interface: initialise it, open and close a session, read its credential.
class ISocialNetwork : public ILoginAuthProvider {
public:
    virtual bool IsInitialized() const = 0;
    virtual bool IsSessionOpened() const = 0;
    virtual std::string UserId() const = 0;
    /// Gets whether the adapter could be initialised.
    virtual void Init(std::function<void(bool)> onCompleted) = 0;
    /// The entry point names where the sign-in began: "Settings", "TokenRefresh" or "Init". Gets whether a session
    /// with a token is open.
    virtual void OpenSession(const std::string& entryPoint, std::function<void(bool)> onCompleted) = 0;
    virtual void CloseSession(std::function<void()> onCompleted) = 0;
};

}
