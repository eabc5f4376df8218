/*
 * Loads the configuration asset on the first Instance call and lays the command line's address
 * over it. OverrideServerUrl merely stores the address, so it has no effect on a configuration
 * that is already loaded. Both the address and the asset are shared by the whole program until a
 * reset.
 */
#include "meta/server_client/ServerConnectionConfig.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

std::string overrideUrl;
Ref<ServerConnectionConfig> loaded;

// Dropping both means the next Instance call loads the asset again, with no override.
ON_RESET {
    overrideUrl.clear();
    loaded = nullptr;
}

// The proxies are removed as well, since their own addresses would otherwise lead requests past
// the override. Names and flags stay, so look-ups by server name still work.
void ApplyOverride(ServerConnectionConfig& config) {
    for (ServerConnectionConfig::GameServerData& server : config.Servers) {
        server.MainUrl = overrideUrl;
        server.SaveUrl = overrideUrl;
        server.RegionalProxies.clear();
    }
}

}

ServerConnectionConfig& ServerConnectionConfig::Instance() {
    if (!loaded) {
        loaded = Assets::Require<ServerConnectionConfig>("ServerConnectionConfig");
        if (!overrideUrl.empty()) {
            ApplyOverride(*loaded);
        }
        loaded->SetInited(true);
    }
    return *loaded;
}

const std::string& ServerConnectionConfig::UpdateUrl() const {
    return UpdateUrlDefault;
}

// An empty address counts as no override, because Instance tests for exactly that.
void ServerConnectionConfig::OverrideServerUrl(std::string url) {
    overrideUrl = std::move(url);
}

DESCRIBE(ServerConnectionConfig::RegionalProxy) {
    FIELD(Name);
    FIELD(MainUrl);
    FIELD(SaveUrl);
    FIELD(AmplitudeUrl);
}

DESCRIBE(ServerConnectionConfig::GameServerData) {
    FIELD(Name);
    FIELD(MainUrl);
    FIELD(SaveUrl);
    FIELD(CreatedAt);
    FIELD(Enabled);
    FIELD(Dev);
    FIELD(IsNew);
    FIELD(Region);
    FIELD(RegionalProxies);
}

DESCRIBE(ServerConnectionConfig::CacheServerResponseData) {
    FIELD(Path);
    FIELD(CacheTime);
    FIELD(OfflineRequest);
    FIELD(OfflineResonse);
    FIELD(UseOffline);
}

DESCRIBE(ServerConnectionConfig::ABTestList) {
    FIELD(FromAmplitude);
    FIELD(Tests);
}

// The private _inited flag is left out: it is runtime state that Instance sets after loading.
DESCRIBE(ServerConnectionConfig, Asset) {
    FIELD(HttpRequestTimeout);
    FIELD(HttpSaveRequestTimeout);
    FIELD(HttpSocialRequestTimeout);
    FIELD(CheckConnectionTimeout);
    FIELD(FriendInvtationLink);
    FIELD(SupportEmail);
    FIELD(UpdateUrlIos);
    FIELD(UpdateUrlAndroid);
    FIELD(UpdateUrlDefault);
    FIELD(UpdateUrlSamsung);
    FIELD(UpdateUrlAmazon);
    FIELD(UpdateUrlHuawei);
    FIELD(UpdateUrlRuStore);
    FIELD(Servers);
    FIELD(CurrentServer);
    FIELD(CurrentServerInEditorOrDev);
    FIELD(AllowRegionalServerInDev);
    FIELD(ABTests);
    FIELD(CacheServerResponses);
}

}
