/*
 * Checks a store of secrets kept in one file in a given folder. The store is static: Open chooses
 * the folder, and later calls work on it until another Open. Restart stands for a new run of the
 * program, so what is read after it must come from the file.
 */
#include "platform/credentials/CredentialStore.h"
#include "support/EngineTest.h"

#include <sys/stat.h>

#include <fstream>

namespace game {
namespace {

using CredentialStoreTest = EngineTest;

TEST_F(CredentialStoreTest, SecretsOutliveTheRunInAFileOnlyItsOwnerMayOpen) {
    const std::string folder = TemporaryFolder();
    CredentialStore::Open(folder);
    const std::string deviceId = CredentialStore::DeviceId();
    EXPECT_EQ(deviceId.size(), 32u);
    ASSERT_TRUE(CredentialStore::Set("JwtAuthToken", "a.b.c"));

    struct stat status{};
    ASSERT_EQ(::stat((folder + "/" + CredentialStore::FileName).c_str(), &status), 0);
    // The mask removes the file type bits; 0600 lets the owner read and write and gives nobody
    // else access.
    EXPECT_EQ(status.st_mode & 0777, 0600);

    Restart();
    CredentialStore::Open(folder);
    EXPECT_EQ(CredentialStore::DeviceId(), deviceId);
    EXPECT_EQ(CredentialStore::Get("JwtAuthToken"), "a.b.c");
    CredentialStore::Remove("JwtAuthToken");
    EXPECT_FALSE(CredentialStore::Get("JwtAuthToken").has_value());
}

TEST_F(CredentialStoreTest, AnUnreadableFileStartsOverAndEachDeviceGetsItsOwnId) {
    const std::string folder = TemporaryFolder();
    // Broken JSON must count as an empty store and not stop the start.
    std::ofstream(folder + "/" + CredentialStore::FileName) << "{broken";
    CredentialStore::Open(folder);
    EXPECT_FALSE(CredentialStore::Get("JwtAuthToken").has_value());
    // The id is read before the second folder is opened, because that replaces the store it
    // belongs to.
    const std::string first = CredentialStore::DeviceId();
    CredentialStore::Open(TemporaryFolder());
    EXPECT_NE(CredentialStore::DeviceId(), first);
}

}
}
