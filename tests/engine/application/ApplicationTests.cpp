/*
 * Starts and stops the whole application to check that preferences outlast a stop, that a fixed
 * seed repeats, and that an unusable data folder makes the start throw.
 */
#include "engine/application/Application.h"

#include "engine/math/Random.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

#include <fstream>

namespace engine {

namespace {

// Runs at each start once registered below, so a count of 2 shows that the first start's value was
// stored and read back.
void CountLaunch() {
    Preferences::SetInt("Launches", Preferences::GetInt("Launches") + 1);
}

}

START_UP_STEP(0, CountLaunch);

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, ASecondStartFindsThePreferencesAndRepeatsTheSeed) {
    const LaunchSettings settings{.DataFolder = TemporaryFolder() + "/new/folder", .Seed = 7};
    Application::Start(settings);
    const int firstSeed = Random::NextSeed();
    Application::Stop();

    Application::Start(settings);
    EXPECT_EQ(Preferences::GetInt("Launches"), 2);
    EXPECT_EQ(Random::NextSeed(), firstSeed);
    Application::Stop();
}

TEST_F(ApplicationTest, ADataFolderThatCannotBeMadeStopsTheStart) {
    const std::string file = TemporaryFolder() + "/file";
    std::ofstream(file) << "in the way";
    EXPECT_THROW(Application::Start({.DataFolder = file + "/data"}), Error);
}

}
