/*
 * Plays a one-second clip through an AudioSource and checks its position, its end and its use of
 * device voices. Each test runs twice, with the device open and without, so playback has to be
 * timed by the frames of 0.02 s and not by the device.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace engine {

namespace {

/// Runs with and without a device, which must make no difference.
class AudioSourceTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    AudioSourceTest() {
        // Selects OpenAL Soft's silent output, so no sound hardware is needed. It must be set
        // before the device opens.
        setenv("ALSOFT_DRIVERS", "null", 1);
        EXPECT_TRUE(!GetParam() || AudioDevice::Open());
        Source->Clip = OneSecond;
    }

    ~AudioSourceTest() override { AudioDevice::Close(); }

    Ref<AudioClip> OneSecond = New<AudioClip>(SoundRecipe{.Layers = {{.Attack = 0, .Decay = 1}}});
    Handle<AudioSource> Source = SceneObject::Create("Source")->AddComponent<AudioSource>();
};

}

INSTANTIATE_TEST_SUITE_P(Device, AudioSourceTest, testing::Bool());

TEST_P(AudioSourceTest, ACrowdOfEffectsLeavesAVoiceForMusicAndGivesItsOwnBack) {
    for (int count = 0; count < 200; ++count) {
        Source->PlayOneShot(OneSecond);
    }
    RunFrames();
    EXPECT_EQ(AudioDevice::Start(OneSecond, 0.0f, {}), AudioDevice::Voice::None);
    // Effects are refused while a looping sound still finds a voice, if there is a device.
    EXPECT_EQ(AudioDevice::Start(OneSecond, 0.0f, {.Loop = true}) != AudioDevice::Voice::None, GetParam());
    Source->Stop();
    EXPECT_EQ(AudioDevice::Start(OneSecond, 0.0f, {}) != AudioDevice::Voice::None, GetParam());
}

TEST_P(AudioSourceTest, AClipRunsOnUnscaledTimeAtItsPitchAndEnds) {
    Time::SetScale(0.0f);
    Source->Pitch = 2.0f;
    Source->Play();
    RunFrames(20);
    // 20 frames x 0.02 s x pitch 2 = 0.8. Six more would reach 1.04, past the end.
    EXPECT_NEAR(Source->PlayPosition(), 0.8f, 0.001f);
    RunFrames(6);
    EXPECT_FALSE(Source->IsPlaying());
}

TEST_P(AudioSourceTest, ALoopWrapsAndHoldsWhileTheListenerIsPaused) {
    Source->Loop = true;
    Source->Play();
    Source->SetPlayPosition(0.9f);
    RunFrames(10);
    AudioListener::SetPaused(true);
    RunFrames(10);
    // 0.9 + 0.2 wraps to 0.1, and the paused frames add nothing.
    EXPECT_NEAR(Source->PlayPosition(), 0.1f, 0.001f);
}

TEST_P(AudioSourceTest, OneShotsOverlapBeyondTheVoicesOfTheDeviceAndStopWithTheSource) {
    for (int shot = 0; shot < 100; ++shot) {
        Source->PlayOneShot(OneSecond);
    }
    RunFrames(30);
    Source->PlayOneShot(OneSecond);
    EXPECT_EQ(Source->OneShots().size(), 101u);
    // The first hundred are now 1.2 s old and over; the last is 0.6 s old.
    RunFrames(30);
    EXPECT_EQ(Source->OneShots().size(), 1u);
    Source->SetEnabled(false);
    EXPECT_FALSE(Source->IsPlaying());
}

}
