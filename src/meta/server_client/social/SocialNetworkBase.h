#pragma once

#include "meta/server_client/social/ISocialNetwork.h"

namespace game {

/// What every adapter shares: the token and user id its subclass writes, and the analytics of opening and closing.
class SocialNetworkBase : public ISocialNetwork {
public:
    std::string UserId() const override { return _userId; }
    void Init(std::function<void(bool)> onCompleted) override;
    void OpenSession(const std::string& entryPoint, std::function<void(bool)> onCompleted) override;
    void CloseSession(std::function<void()> onCompleted) override;
    std::string Token() const override { return _token; }
    bool IsInitialized() const override { return _isInitialized; }
    void SetInitialized(bool value) { _isInitialized = value; }
    bool IsSessionOpened() const override { return !_token.empty(); }

protected:
    /// The completion gets, in order: initSuccess, autoLoginAttempted, autoLoginSuccess.
    virtual void InitCore(std::function<void(bool, bool, bool)> onCompleted) = 0;
    virtual void OpenSessionCore(std::function<void(bool)> onCompleted) = 0;
    virtual void CloseSessionCore(std::function<void()> onCompleted) = 0;

    std::string _token;
    std::string _userId;

private:
    bool _isInitialized = false;
};

}
