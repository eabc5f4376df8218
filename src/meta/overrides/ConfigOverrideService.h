#pragma once

#include "engine/reflect/Json.h"

#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace game {

struct ConfigOverrideResponse;
class ServerHttpRequests;

/// Remote configuration overrides: the server's partial JSON documents for this build's configuration assets,
/// fetched at boot, cached in the device preferences, and merged into the live assets before the profile is built.
/// An override changes only the members it names.
class ConfigOverrideService {
public:
    static constexpr const char* BaselineKey = "CONFIG_OVERRIDE_BASELINE";
    static constexpr const char* VersionKey = "CONFIG_OVERRIDE_VERSION";
    static constexpr const char* CacheKey = "CONFIG_OVERRIDE_JSON";

    /// The version of the payload applied last; 0 until one is.
    static inline int AppliedVersion = 0;

    /// Asks the server for this baseline's overrides and keeps the answer in the cache; applies nothing. The
    /// completion runs in every case.
    static void Fetch(ServerHttpRequests& client, std::function<void()> onCompleted);
    /// The baseline of this build (ApplicationConfig::ConfigBaselineId, its time stamp): the cache of another baseline,
    /// even one of the same version, is neither applied nor asked about.
    static std::string BaselineId();
    /// The cached version to ask the server with: 0 when the cache belongs to another baseline.
    static int CachedVersion();
    /// Stores the server's answer in the cache. A failure leaves the cache as it is.
    static void StoreReply(bool success, const ConfigOverrideResponse* reply);

    /// Applies the cached payload of this baseline; the number of assets changed.
    static int ApplyFromCache(engine::Object* root);
    /// Merges each override of the payload into its asset; the number of assets changed.
    static int Apply(engine::Object* root, const std::string& payloadJson);
    /// The live document with the override's members laid over it; what the override omits keeps its value.
    static engine::Json MergeRestoringOmitted(const engine::Json& live, const engine::Json& over);

private:
    static bool ApplyEntry(engine::Object& asset, const std::string& name, const std::string& json);
};

}
