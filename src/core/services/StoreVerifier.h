#pragma once

#include <optional>
#include <string>

namespace game {

/// Which store installed the application. The first answer that names one is kept in the preferences and used on
/// every later launch; a device that names none is asked again next time. "InstallSource" may also be set by hand.
class StoreVerifier final {
public:
    static constexpr const char* GooglePlayInstaller = "com.android.vending";
    static constexpr const char* SamsungGalaxyInstaller = "com.sec.android.app.samsungapps";
    static constexpr const char* AmazonAppstoreInstaller = "com.amazon.venezia";
    static constexpr const char* HuaweiAppGalleryInstaller = "com.huawei.appmarket";
    static constexpr const char* RuStoreInstaller = "ru.vk.store";
    static constexpr const char* InstallSourceKey = "InstallSource";

    /// The installer's package name; none or empty when unknown. Once known it is read without a copy, so that it can
    /// be asked before every analytics event; the reference lives until the next call.
    static const std::optional<std::string>& GetInstallSource();
    static bool IsInstalledFromSamsung();
    static bool IsInstalledFromAmazon();
    static bool IsInstalledFromHuawei();
    static bool IsInstalledFromRuStore();
    /// -2 while it could not be read.
    static int GetAndroidSDKVersion();

    /// Forgets what was cached in this process.
    static void Reset();

private:
    static bool IsInstalledFrom(const char* installer);
    static std::optional<std::string> AskInstaller();
    /// Writes only a change, so that asking again on a device that names no installer leaves the store untouched.
    static void StoreInstallSource(const std::string& stored);
};

}
