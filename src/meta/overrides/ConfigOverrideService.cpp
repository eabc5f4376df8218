/*
 * Carries configuration overrides from the server to the live assets in two separate stages. Fetch
 * asks the server and StoreReply writes the answer to the preferences; ApplyFromCache later reads
 * it and hands it to Apply, which finds each named asset through ConfigRegistry and merges its
 * entry in ApplyEntry. The stages share nothing but the three preference keys, and the baseline
 * key decides whether the other two count for this build.
 */
#include "meta/overrides/ConfigOverrideService.h"

#include "core/services/ApplicationConfig.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Serializer.h"
#include "engine/storage/Preferences.h"
#include "meta/overrides/ConfigOverrideMessages.h"
#include "meta/overrides/ConfigOverridePayload.h"
#include "meta/overrides/ConfigRegistry.h"
#include "meta/server_client/ServerHttpRequests.h"

namespace game {
namespace {

namespace Preferences = engine::Preferences;
using engine::Json;

// Override members come first, in their own order, then the live members it does not name. Live
// {"A":1,"B":{"C":2,"D":3}} under {"B":{"C":5}} gives {"B":{"C":5,"D":3},"A":1}.
Json MergeObjects(const Json& live, const Json& over) {
    Json merged = Json::MakeObject();
    for (size_t i = 0; i < over.Size(); i++) {
        const std::string& key = over.Keys()[i];
        const Json* liveMember = live.Find(key);
        merged.Set(key, liveMember ? ConfigOverrideService::MergeRestoringOmitted(*liveMember, over.Items()[i])
                                   : over.Items()[i]);
    }
    for (size_t i = 0; i < live.Size(); i++) {
        const std::string& key = live.Keys()[i];
        if (over.Find(key) == nullptr) {
            merged.Set(key, live.Items()[i]);
        }
    }
    return merged;
}

// Elements pair by position, not by identity, and the override sets the length. Live
// [{"A":1,"B":2}] under [{"A":5},{"A":7}] gives [{"A":5,"B":2},{"A":7}], while live [1,2,3] under
// [9] gives [9]. An override that means to keep the later elements has to list them, if only as
// {}.
Json MergeArrays(const Json& live, const Json& over) {
    Json merged = Json::MakeArray();
    for (size_t i = 0; i < over.Size(); i++) {
        const Json& element = over.At(i);
        merged.Append(i < live.Size() ? ConfigOverrideService::MergeRestoringOmitted(live.At(i), element) : element);
    }
    return merged;
}

/// A document that fitted only in part must not leave its asset half changed.
void RestoreQuietly(engine::Object& asset, const Json& before) {
    try {
        engine::Serializer::ReadObject(asset, before);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // The asset's own document always reads back.
    }
}

}

ON_RESET {
    ConfigOverrideService::AppliedVersion = 0;
}

void ConfigOverrideService::Fetch(ServerHttpRequests& client, std::function<void()> onCompleted) {
    const ConfigOverrideGetRequest request{.BaselineId = BaselineId(), .Version = CachedVersion()};
    client.GetConfigOverride<ConfigOverrideResponse>(
        request, [onCompleted = std::move(onCompleted)](const ConfigOverrideResponse* reply, bool success) {
            // The reply is stored before the completion runs, so a completion that calls
            // ApplyFromCache already sees the new payload.
            StoreReply(success, reply);
            if (onCompleted) {
                onCompleted();
            }
        });
}

std::string ConfigOverrideService::BaselineId() {
    return ApplicationConfig::ConfigBaselineId();
}

int ConfigOverrideService::CachedVersion() {
    if (Preferences::GetString(BaselineKey) != BaselineId()) {
        return 0;
    }
    return Preferences::GetInt(VersionKey, 0);
}

void ConfigOverrideService::StoreReply(bool success, const ConfigOverrideResponse* reply) {
    if (!success || reply == nullptr) {
        return;
    }
    // Written for every successful reply: CachedVersion and ApplyFromCache ignore the cache unless
    // this key equals the build's baseline.
    Preferences::SetString(BaselineKey, BaselineId());
    if (reply->NotModified) {
        return;
    }
    // An empty document withdraws the overrides. With both keys gone the next request sends
    // version 0 and ApplyFromCache finds nothing to apply.
    if (reply->Json.empty()) {
        Preferences::DeleteKey(VersionKey);
        Preferences::DeleteKey(CacheKey);
    } else {
        Preferences::SetInt(VersionKey, reply->Version);
        Preferences::SetString(CacheKey, reply->Json);
    }
    Preferences::Flush();
}

int ConfigOverrideService::ApplyFromCache(engine::Object* root) {
    if (Preferences::GetString(BaselineKey) != BaselineId()) {
        return 0;
    }
    const std::string payload = Preferences::GetString(CacheKey);
    if (payload.empty()) {
        return 0;
    }
    return Apply(root, payload);
}

int ConfigOverrideService::Apply(engine::Object* root, const std::string& payloadJson) {
    if (root == nullptr || payloadJson.empty()) {
        return 0;
    }
    ConfigOverridePayload payload;
    try {
        // The whole payload is read before any asset is touched, so a malformed one changes
        // nothing and leaves AppliedVersion alone.
        engine::Serializer::Read(payload, Json::Parse(payloadJson));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[ConfigOverrides] Не удалось распарсить оверрайд, билд-значения сохранены: ") +
                           error.what());
        return 0;
    }
    if (payload.Overrides.empty()) {
        return 0;
    }
    const ConfigRegistry::Registry registry = ConfigRegistry::Build(root);
    int changed = 0;
    for (const ConfigOverrideEntry& entry : payload.Overrides) {
        if (entry.Name.empty() || entry.Json.empty()) {
            continue;
        }
        const auto found = registry.find(entry.Name);
        if (found == registry.end()) {
            engine::Log::Warning("[ConfigOverrides] Конфиг '" + entry.Name + "' не найден в билде, пропущен.");
            continue;
        }
        // Entries run in payload order, and ApplyEntry takes the asset's document afresh, so a
        // second entry for the same name builds on the first and counts again.
        changed += ApplyEntry(*found->second, entry.Name, entry.Json) ? 1 : 0;
    }
    // Recorded for the payload as a whole: if one of three entries fits, the log shows 1/3 and the
    // version still becomes the payload's.
    AppliedVersion = payload.Version;
    engine::Log::Info(engine::Format("[ConfigOverrides] Накатано {0}/{1} конфигов (версия {2}).", changed,
                                     payload.Overrides.size(), payload.Version));
    return changed;
}

bool ConfigOverrideService::ApplyEntry(engine::Object& asset, const std::string& name, const std::string& json) {
    // This snapshot is both the base of the merge and the way back. Parsing and merging work on
    // copies, but ReadObject may throw with some members already written, and then the snapshot is
    // read back in.
    const Json before = engine::Serializer::WriteObject(asset);
    try {
        const Json merged = MergeRestoringOmitted(before, Json::Parse(json));
        engine::Serializer::ReadObject(asset, merged);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("[ConfigOverrides] Ошибка наката '" + name + "': " + error.what());
        RestoreQuietly(asset, before);
        return false;
    }
}

// Recurses through the two helpers as long as both sides are objects or both are arrays. For any
// other pair the override replaces the live value whole, even when the kinds differ, as with a
// number over an object.
Json ConfigOverrideService::MergeRestoringOmitted(const Json& live, const Json& over) {
    if (live.IsObject() && over.IsObject()) {
        return MergeObjects(live, over);
    }
    if (live.IsArray() && over.IsArray()) {
        return MergeArrays(live, over);
    }
    return over;
}

}
