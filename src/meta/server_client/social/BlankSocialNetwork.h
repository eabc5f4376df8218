#pragma once

#include "meta/server_client/social/SocialNetworkBase.h"

namespace game {

/// Stands for a sign-in service that this device does not have: never initialised, never signed in.
class BlankSocialNetwork final : public SocialNetworkBase {
public:
    explicit BlankSocialNetwork(AuthProviderType type);

    AuthProviderType Type() const override { return _type; }
    bool IsInitialized() const override { return false; }
    bool IsSessionOpened() const override { return false; }
    std::string UserId() const override { return {}; }
    std::string Token() const override { return {}; }

protected:
    void InitCore(std::function<void(bool, bool, bool)> onCompleted) override;
    void OpenSessionCore(std::function<void(bool)> onCompleted) override;
    void CloseSessionCore(std::function<void()> onCompleted) override;

private:
    AuthProviderType _type;
    std::string _typeName;
};

}
