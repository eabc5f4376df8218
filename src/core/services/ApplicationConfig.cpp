/*
 * Answers questions about the build's identity by reading the ApplicationConfig asset and filling
 * gaps from BuildInfo. The static getters for settings go through Config(), so a missing asset
 * gives empty values instead of a failure. The store and the device id do not come from the asset:
 * the first is fixed and the second is asked of CredentialStore.
 */
#include "core/services/ApplicationConfig.h"

#include "core/assets/ObjectFromResources.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/reflect/Describe.h"
#include "platform/credentials/CredentialStore.h"

#include <algorithm>
#include <utility>

namespace game {

DESCRIBE_ENUM(StorePlatform, GooglePlay, AppleAppStore, Samsung, Huawei, Amazon, RuStore, Standalone);

DESCRIBE(ApplicationConfig, Asset) {
    FIELD(GitHash);
    FIELD(Timestamp);
    FIELD(BuildNumber);
    FIELD(GoogleWebClientId);
    FIELD(OverridePlatformForEditor);
    FIELD(EditorPlatform);
    FIELD(DeveloperDeviceIds);
}

namespace {

/// An empty asset stands in for a missing one, so that every read gives empty texts.
const ApplicationConfig& Config() {
    static const ApplicationConfig empty;
    // The returned reference outlives this local Ref, so it relies on ObjectFromResources keeping
    // the asset loaded.
    const Ref<ApplicationConfig> config = ApplicationConfig::Instance();
    return config ? *config : empty;
}

/// The asset's value when it was written, else the build's own.
std::string OrBuilds(const std::string& written, std::string build) {
    return written.empty() ? std::move(build) : written;
}

}

Ref<ApplicationConfig> ApplicationConfig::Instance() {
    return ObjectFromResources<ApplicationConfig>::Get();
}

std::string ApplicationConfig::Version() {
    // Version 1.2 with an empty GitHash and revision abc gives "1.2 abc".
    return BuildInfo::Version() + " " + OrBuilds(Config().GitHash, BuildInfo::Revision());
}

std::string ApplicationConfig::Build() {
    return Config().BuildNumber;
}

std::string ApplicationConfig::BuildTimestamp() {
    return OrBuilds(Config().Timestamp, BuildInfo::Timestamp());
}

std::string ApplicationConfig::ConfigBaselineId() {
    return BuildTimestamp();
}

/// There is no editor in this build, so the editor's override never applies.
StorePlatform ApplicationConfig::Platform() {
    return StorePlatform::GooglePlay;
}

bool ApplicationConfig::IsDeveloper() {
    // With no asset the list is empty, so no device counts as a developer's.
    const std::vector<std::string>& ids = Config().DeveloperDeviceIds;
    return std::find(ids.begin(), ids.end(), DeviceId()) != ids.end();
}

std::string ApplicationConfig::DeviceId() {
    return CredentialStore::DeviceId();
}

void ApplicationConfig::SetDeviceId(const std::string&) {}

std::string ApplicationConfig::GetGoogleWebClientId() {
    return Config().GoogleWebClientId;
}

std::string KeychainDeviceId::Get() {
    return ApplicationConfig::DeviceId();
}

}
