/*
 * Checks how the install source is read from the preferences and compared with a condition's list
 * of stores. Both tests work through the same stored key, so the order of writes and reads within
 * each one matters.
 */
#include "core/services/InstallSourceCondition.h"
#include "core/services/StoreVerifier.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class StoreVerifierTest : public EngineTest {};

TEST_F(StoreVerifierTest, AStoredInstallerIsKeptAndOnlyTheListedStoresMeetTheCondition) {
    Preferences::SetString(StoreVerifier::InstallSourceKey, StoreVerifier::RuStoreInstaller);
    EXPECT_EQ(StoreVerifier::GetInstallSource(), "ru.vk.store");
    EXPECT_TRUE(StoreVerifier::IsInstalledFromRuStore());
    EXPECT_FALSE(StoreVerifier::IsInstalledFromSamsung());

    InstallSourceCondition condition;
    // No store is listed yet, so a known installer does not meet the condition.
    EXPECT_FALSE(condition.IsMet());
    condition.Stores = {StoreVerifier::RuStoreInstaller};
    EXPECT_TRUE(condition.IsMet());
}

TEST_F(StoreVerifierTest, WithoutAnInstallerTheSourceIsEmptyAndAskedForAgain) {
    EXPECT_EQ(StoreVerifier::GetInstallSource().value_or(""), "");
    EXPECT_TRUE(InstallSourceCondition{}.IsMet()) << "an unknown installer counts as the build's own store";
    EXPECT_TRUE(Preferences::HasKey(StoreVerifier::InstallSourceKey)) << "the empty answer is stored once";
    // Saving first clears the unsaved state, so any later write by GetInstallSource would show up
    // in HasUnsavedChanges.
    Preferences::Flush();
    StoreVerifier::GetInstallSource();
    EXPECT_FALSE(Preferences::HasUnsavedChanges()) << "asking again writes nothing that did not change";
    Preferences::SetString(StoreVerifier::InstallSourceKey, StoreVerifier::SamsungGalaxyInstaller);
    EXPECT_TRUE(StoreVerifier::IsInstalledFromSamsung()) << "an empty answer is not kept";
}

}
}
