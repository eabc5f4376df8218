/*
 * Tests that a save cut off by killing the process leaves one whole profile behind. A writer
 * process saves numbered generations in a loop and reports each start through a pipe, while the
 * test kills it after a random delay, reopens the same file and checks which generation is there.
 * The generation stands both in the record and in the device's keys, and the marks depend on it,
 * so a mixture of two saves shows up.
 */
#include "engine/math/Random.h"
#include "engine/storage/Preferences.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/ProfileTest.h"
#include "support/KilledWriter.h"

#include <unistd.h>

namespace game {
namespace {

/// The device's own note of the generation, written in the same flush as the record.
constexpr const char* DeviceGenerationKey = "Generation";

/// A profile of a play-hour's size: the generation and a few hundred marks that change with it.
void PlayGeneration(PlayerProfile& profile, int generation) {
    PrefsComponent& prefs = profile.Prefs();
    prefs.SetInt(DeviceGenerationKey, generation);
    for (int mark = 0; mark < 300; ++mark) {
        // With 300 marks and steps of 1000, two generations share no value: Mark299 is 1299 in
        // generation 1 and 2299 in generation 2.
        prefs.SetString("Mark" + std::to_string(mark), std::to_string(generation * 1000 + mark));
    }
    Preferences::SetInt(DeviceGenerationKey, generation);
}

Ref<PlayerProfile> LoadProfile() {
    const Ref<PlayerProfile> profile = New<PlayerProfile>(
        IGetCurrentPlayer::LocalId, PlayerProfileSaver::Load(IGetCurrentPlayer::LocalId), ProfileConfigs{});
    IGetCurrentPlayer::SetProfile(profile);
    return profile;
}

/// Writes a byte to the pipe before each save.
[[noreturn]] void SaveUntilKilled(const std::string& path, int pipe) {
    bool isWell = Preferences::Open(path);
    const Ref<PlayerProfile> profile = LoadProfile();
    // Counting goes on from the stored generation, so the number of saves begun can be added to
    // the last one found.
    int generation = Preferences::GetInt(DeviceGenerationKey);
    while (isWell) {
        PlayGeneration(*profile, ++generation);
        // The byte goes out before the save, so the last save counted may be unfinished. That is
        // why the test accepts the newest generation or the one before it.
        isWell = write(pipe, ".", 1) == 1;
        PlayerProfileSaver::Save(nullptr, true, [&](bool saved) { isWell = isWell && saved; });
    }
    _exit(1);
}

/// Kills a saver that long after its first save began. Gives the number of saves that it began.
int KillSaverAfter(const std::string& path, int microseconds) {
    return KilledWriter::KillAfter([&](int pipe) { SaveUntilKilled(path, pipe); }, microseconds,
                                   "the saver failed by itself");
}

using ProfileKillTest = ProfileTest;

TEST_F(ProfileKillTest, AKillDuringASaveLeavesTheOldProfileOrTheNew) {
    const std::string path = TemporaryFolder() + "/preferences.db";
    ASSERT_TRUE(Preferences::Open(path));
    // Generation 0 is saved in full first, so even a kill during the very first save has an old
    // profile to fall back on.
    PlayGeneration(*LoadProfile(), 0);
    PlayerProfileSaver::Save(nullptr, true);
    Preferences::Close();

    int generation = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        SCOPED_TRACE(attempt);
        // From generation 7 with three saves begun, newest is 10, and 10 or 9 may be found. With
        // none begun, newest stays 7.
        const int newest = generation + KillSaverAfter(path, Random::Range(0, 20'000));
        ASSERT_TRUE(Preferences::Open(path));
        PlayerProfileSaver::Deinit();
        const Ref<PlayerProfile> profile = LoadProfile();
        generation = profile->Prefs().GetInt(DeviceGenerationKey, -1);
        const int deviceGeneration = Preferences::GetInt(DeviceGenerationKey, -1);
        const bool isWhole = profile->Prefs().GetString("Mark299") == std::to_string(generation * 1000 + 299);
        // The values are copied out and the store is closed before the checks, because a failing
        // ASSERT leaves the test at once.
        Preferences::Close();
        ASSERT_FALSE(PlayerProfileSaver::Instance().HasDamagedRecord());
        ASSERT_FALSE(PlayerProfileSaver::Instance().LoadedFromScratch()) << "the record was lost";
        ASSERT_TRUE(generation == newest || generation == newest - 1) << generation << " in place of " << newest;
        ASSERT_EQ(generation, deviceGeneration) << "the record and the device's keys are of two saves";
        ASSERT_TRUE(isWhole) << "a mixture of generations";
    }
}

}
}
