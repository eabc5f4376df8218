#pragma once

#include "meta/server_client/social/ISocialNetwork.h"

#include <memory>
#include <vector>

namespace game {

/// The one adapter of each provider type, and which of them the player may use now.
class SocialNetworks {
public:
    static inline std::unique_ptr<SocialNetworks> Instance;

    static void CreateIfNeed();

    /// Replaces the adapter of the same type.
    void RegisterSocialNetwork(std::shared_ptr<ISocialNetwork> network);
    /// In the order of registration.
    std::vector<ISocialNetwork*> RegisteredNetworks() const;
    ISocialNetwork* Get(AuthProviderType type) const;
    /// Registered, initialised, and allowed in the player's region.
    bool IsAvailable(AuthProviderType type) const;
    void OpenSession(AuthProviderType type, const std::string& entryPoint, std::function<void(bool)> onCompleted);

private:
    std::vector<std::shared_ptr<ISocialNetwork>> _networksMap;
};

/// The default registration of the networks of this build.
namespace SocialNetworksDefaultRegistrator {

/// Google and Facebook through the emulated network, whose credentials our server accepts; Play Games, which this
/// build has no service for, as a blank.
void RegisterAndroid(SocialNetworks& registry);
/// Registers, then initialises every adapter without waiting for one before the next.
void RegisterAndInit(SocialNetworks& registry);

}

}
