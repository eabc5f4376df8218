#pragma once

#include "engine/reflect/Asset.h"
#include "engine/reflect/Json.h"

#include <string>
#include <vector>

namespace game {

/// The server client's configuration: time-outs, the built-in servers, the store pages and the cache rules. Loaded
/// once by its type name.
class ServerConnectionConfig final : public Asset {
public:
    /// A proxy in front of one server for the players of one region.
    struct RegionalProxy {
        std::string Name;  ///< The region code it serves, matched exactly.
        std::string MainUrl;
        std::string SaveUrl;
        std::string AmplitudeUrl;  ///< The analytics host while routed through the proxy.
    };

    /// One game server: a world with its own accounts.
    struct GameServerData {
        std::string Name;     ///< The key; every look-up is exact and case-sensitive.
        std::string MainUrl;  ///< The main API and the realtime hub.
        std::string SaveUrl;  ///< The save requests and the server list.
        std::string CreatedAt;
        bool Enabled = true;
        bool Dev = false;
        bool IsNew = false;
        std::string Region;  ///< Empty: for everyone.
        std::vector<RegionalProxy> RegionalProxies;
    };

    /// A response-cache rule of the transport.
    struct CacheServerResponseData {
        std::string Path;
        float CacheTime = 0.0f;  ///< Seconds.
        std::string OfflineRequest;
        std::string OfflineResonse;
        bool UseOffline = false;
    };

    struct ABTestList {
        bool FromAmplitude = false;
        engine::Json Tests = engine::Json::MakeArray();  ///< Objects with "Id" and "Variant", imposed on every player.
    };

    int HttpRequestTimeout = 15;      ///< Seconds.
    int HttpSaveRequestTimeout = 30;  ///< Seconds.
    int HttpSocialRequestTimeout = 30;
    int CheckConnectionTimeout = 5;
    std::string FriendInvtationLink;  ///< {0} is the player id.
    std::string SupportEmail;
    std::string UpdateUrlIos;
    std::string UpdateUrlAndroid;
    std::string UpdateUrlDefault;
    std::string UpdateUrlSamsung;
    std::string UpdateUrlAmazon;
    std::string UpdateUrlHuawei;
    std::string UpdateUrlRuStore;
    std::vector<GameServerData> Servers;
    std::string CurrentServer;
    std::string CurrentServerInEditorOrDev;
    bool AllowRegionalServerInDev = false;
    ABTestList ABTests;
    std::vector<CacheServerResponseData> CacheServerResponses;

    /// The asset "ServerConnectionConfig".
    static ServerConnectionConfig& Instance();

    /// The store page of this platform.
    const std::string& UpdateUrl() const;
    bool Inited() const { return _inited; }
    void SetInited(bool inited) { _inited = inited; }

    /// Points every built-in server at one address, as `--server URL` asks.
    static void OverrideServerUrl(std::string url);

private:
    bool _inited = false;
};

}
