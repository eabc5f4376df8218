/*
 * Holds one adapter per provider type and routes session requests to it, provided the adapter is
 * initialised and the player's region allows it. The default registrator fills the registry first
 * and then initialises each adapter. When the Play Games adapter completes, control passes to
 * SocialLinkManager to try linking it.
 */
#include "meta/server_client/social/SocialNetworks.h"

#include "engine/object/Statics.h"
#include "meta/server_client/social/BlankSocialNetwork.h"
#include "meta/server_client/social/EmulatedSocialNetwork.h"
#include "meta/server_client/social/SocialLinkManager.h"
#include "meta/server_client/social/SocialRegionRestrictions.h"

#include <algorithm>

namespace game {

ON_RESET {
    SocialNetworks::Instance.reset();
}

void SocialNetworks::CreateIfNeed() {
    if (!Instance) {
        Instance = std::make_unique<SocialNetworks>();
    }
}

// The adapter must not be null, as its type is read at once. Registering a second Google adapter
// puts it in the first one's slot, so the order stays the same.
void SocialNetworks::RegisterSocialNetwork(std::shared_ptr<ISocialNetwork> network) {
    const AuthProviderType type = network->Type();
    auto found = std::ranges::find_if(_networksMap, [type](const auto& each) { return each->Type() == type; });
    if (found != _networksMap.end()) {
        *found = std::move(network);
        return;
    }
    _networksMap.push_back(std::move(network));
}

// The pointers are borrowed: the registry keeps its shared ownership, and replacing an adapter or
// resetting the registry may leave them dangling.
std::vector<ISocialNetwork*> SocialNetworks::RegisteredNetworks() const {
    std::vector<ISocialNetwork*> networks;
    for (const auto& network : _networksMap) {
        networks.push_back(network.get());
    }
    return networks;
}

ISocialNetwork* SocialNetworks::Get(AuthProviderType type) const {
    for (const auto& network : _networksMap) {
        if (network->Type() == type) {
            return network.get();
        }
    }
    return nullptr;
}

bool SocialNetworks::IsAvailable(AuthProviderType type) const {
    const ISocialNetwork* network = Get(type);
    return network && network->IsInitialized() && SocialRegionRestrictions::IsAllowedInPlayerRegion(type);
}

void SocialNetworks::OpenSession(AuthProviderType type, const std::string& entryPoint,
                                 std::function<void(bool)> onCompleted) {
    // An unavailable network answers false before this call returns, and its adapter is never
    // asked.
    if (!IsAvailable(type)) {
        if (onCompleted) {
            onCompleted(false);
        }
        return;
    }
    // Get cannot return null here, because IsAvailable has already found the adapter.
    Get(type)->OpenSession(entryPoint, std::move(onCompleted));
}

void SocialNetworksDefaultRegistrator::RegisterAndroid(SocialNetworks& registry) {
    registry.RegisterSocialNetwork(std::make_shared<EmulatedSocialNetwork>(AuthProviderType::Google));
    registry.RegisterSocialNetwork(std::make_shared<EmulatedSocialNetwork>(AuthProviderType::Facebook));
    registry.RegisterSocialNetwork(std::make_shared<BlankSocialNetwork>(AuthProviderType::PlayGames));
}

void SocialNetworksDefaultRegistrator::RegisterAndInit(SocialNetworks& registry) {
    RegisterAndroid(registry);
    for (ISocialNetwork* network : registry.RegisteredNetworks()) {
        const bool isPlayGames = network->Type() == AuthProviderType::PlayGames;
        // The success flag is ignored, so linking is tried after a failed initialisation as well.
        // The manager is looked up when the completion runs; if there is none by then, the attempt
        // is skipped.
        network->Init([isPlayGames](bool) {
            if (isPlayGames && SocialLinkManager::Instance) {
                SocialLinkManager::Instance->TryLinkPlayGames();
            }
        });
    }
}

}
