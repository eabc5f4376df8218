#pragma once

#include "engine/reflect/Asset.h"

#include <string>
#include <vector>

namespace game {

/// The stores a build can be made for.
enum class StorePlatform { GooglePlay, AppleAppStore, Samsung, Huawei, Amazon, RuStore, Standalone };

/// The build's identity and settings, loaded once by its type's name.
class ApplicationConfig final : public Asset {
public:
    std::string GitHash;    ///< Empty in the shipped asset: the build's own revision stands in.
    std::string Timestamp;  ///< Empty in the shipped asset: the build's own time stamp stands in.
    std::string BuildNumber;
    std::string GoogleWebClientId;
    bool OverridePlatformForEditor = false;
    StorePlatform EditorPlatform = StorePlatform::GooglePlay;
    std::vector<std::string> DeveloperDeviceIds;

    /// None when the asset is missing.
    static Ref<ApplicationConfig> Instance();

    /// The application's version and the source revision.
    static std::string Version();
    static std::string Build();
    static std::string BuildTimestamp();
    /// The build time stamp: the remote overrides recognise the build that they were made for by it.
    static std::string ConfigBaselineId();
    static StorePlatform Platform();
    /// This device is one of the developers'.
    static bool IsDeveloper();
    static std::string DeviceId();
    /// Kept for the callers that hand one in; the id is the device's own.
    static void SetDeviceId(const std::string& deviceId);
    static std::string GetGoogleWebClientId();
};

/// The device id as the keychain would keep it: the same as ApplicationConfig::DeviceId.
namespace KeychainDeviceId {

std::string Get();

}

}
