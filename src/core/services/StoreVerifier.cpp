#include "core/services/StoreVerifier.h"

#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/storage/Preferences.h"
#include "platform/application/ApplicationTask.h"

#include <exception>

namespace game {

namespace {

constexpr int SdkVersionUnread = -2;

std::optional<std::optional<std::string>> installSource;
int sdkVersion = SdkVersionUnread;

}

ON_RESET {
    StoreVerifier::Reset();
}

void StoreVerifier::Reset() {
    installSource.reset();
    sdkVersion = SdkVersionUnread;
}

std::optional<std::string> StoreVerifier::GetInstallSource() {
    if (installSource.has_value() && installSource->has_value() && !(*installSource)->empty()) {
        return *installSource;
    }
    const std::string stored = Preferences::GetString(InstallSourceKey, "");
    installSource = stored;
    if (!stored.empty()) {
        return stored;
    }
    try {
        GetAndroidSDKVersion();
        installSource = ApplicationTask::InstallerPackageName();
    } catch (const std::exception& error) {
        Log::Error("Error getting install source: " + std::string(error.what()));
        installSource = std::string();
    }
    Preferences::SetString(InstallSourceKey, installSource->value_or(""));
    return *installSource;
}

bool StoreVerifier::IsInstalledFrom(const char* installer) {
    return GetInstallSource() == installer;
}

bool StoreVerifier::IsInstalledFromSamsung() {
    return IsInstalledFrom(SamsungGalaxyInstaller);
}

bool StoreVerifier::IsInstalledFromAmazon() {
    return IsInstalledFrom(AmazonAppstoreInstaller);
}

bool StoreVerifier::IsInstalledFromHuawei() {
    return IsInstalledFrom(HuaweiAppGalleryInstaller);
}

bool StoreVerifier::IsInstalledFromRuStore() {
    return IsInstalledFrom(RuStoreInstaller);
}

int StoreVerifier::GetAndroidSDKVersion() {
    if (sdkVersion != SdkVersionUnread) {
        return sdkVersion;
    }
    try {
        sdkVersion = ApplicationTask::SdkVersion().value_or(SdkVersionUnread);
    } catch (const std::exception& error) {
        Log::Error("Error getting sdk version: " + std::string(error.what()));
    }
    return sdkVersion;
}

}
