/*
 * Finds the installing package and the system's SDK version, caching both for the process. The
 * install source is looked for in memory, then in the preferences, and last asked of the platform,
 * whose answer is written back. The store checks all go through that path. Unknown answers are not
 * treated as final, so a later call asks again.
 */
#include "core/services/StoreVerifier.h"

#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/storage/Preferences.h"
#include "platform/application/ApplicationTask.h"

#include <exception>

namespace game {

namespace {

constexpr int SdkVersionUnread = -2;

// The outer optional is empty until the first lookup; the inner one is empty when the platform
// names no installer.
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

const std::optional<std::string>& StoreVerifier::GetInstallSource() {
    if (installSource.has_value() && installSource->has_value() && !(*installSource)->empty()) {
        return *installSource;
    }
    const std::string stored = Preferences::GetString(InstallSourceKey, "");
    installSource = stored;
    if (!stored.empty()) {
        return *installSource;
    }
    installSource = AskInstaller();
    // Must follow the assignment, since it reads the answer from the cache.
    StoreInstallSource(stored);
    return *installSource;
}

std::optional<std::string> StoreVerifier::AskInstaller() {
    try {
        GetAndroidSDKVersion();
        return ApplicationTask::InstallerPackageName();
    } catch (const std::exception& error) {
        Log::Error("Error getting install source: " + std::string(error.what()));
        return std::string();
    }
}

void StoreVerifier::StoreInstallSource(const std::string& stored) {
    const std::string_view found = installSource->has_value() ? std::string_view(**installSource) : std::string_view();
    // With an empty stored text, an unknown installer is written once to create the key, then not
    // again.
    if (found != stored || !Preferences::HasKey(InstallSourceKey)) {
        Preferences::SetString(InstallSourceKey, found);
    }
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
        // No version keeps the unread marker, so the next call asks again.
        sdkVersion = ApplicationTask::SdkVersion().value_or(SdkVersionUnread);
    } catch (const std::exception& error) {
        Log::Error("Error getting sdk version: " + std::string(error.what()));
    }
    return sdkVersion;
}

}
