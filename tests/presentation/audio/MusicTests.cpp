/*
 * Drives the music player through its static calls and reads back channel volumes, names of
 * playing tracks and stored settings. The fixture spawns the player and starts Menu without a
 * fade, so a test begins with one track and then sets off a cross-fade, a fade-out or an instant
 * switch. Volumes are read after frames have run, while the list of names is also checked straight
 * after a call.
 */
#include "presentation/audio/Music.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MusicTest : public EngineTest {
protected:
    MusicTest() {
        Spawn(R"({"Template": "Audio/Music"})");
        Spawn(R"({"MusicPlay": {"AudioClip": "Music/Menu", "FadeTime": 0}})");
        RunFrames();
    }

    static AudioSource& Current() { return *Music::Instance->CurrentChannel; }
    static AudioSource& Previous() { return *Music::Instance->PreviousChannel; }

    Ref<AudioClip> Menu = Assets::Require<AudioClip>("Music/Menu");
    Ref<AudioClip> Battle = Assets::Require<AudioClip>("Music/Battle");
};

}

TEST_F(MusicTest, TracksCrossFadeInRealTimeAndAskingAgainChangesNothing) {
    Time::SetScale(0.0f);
    Music::PlayMusic(Battle, 2.0f, 5.0f);
    RunFrames(24);
    Music::PlayMusic(Battle);
    EXPECT_THAT(Music::GetPlayingMusics(), ElementsAre("Battle", "Menu"));
    // The figures fit a frame of 0.02 s: 24 frames are 0.48 s of the 2 s fade, which puts Battle
    // near 0.24 and Menu near 0.76.
    EXPECT_NEAR(Current().Volume, 0.25f, 0.02f);
    EXPECT_NEAR(Previous().Volume, 0.75f, 0.02f);

    RunFrames(80);
    Music::PlayMusic(Battle);
    EXPECT_FALSE(Music::Instance->IsFading());
    EXPECT_THAT(Music::GetPlayingMusics(), ElementsAre("Battle"));
    // Battle began at 5 s and 104 frames add 2.08 s; had a repeated request restarted it, the
    // position would be lower.
    EXPECT_NEAR(Current().PlayPosition(), 7.08f, 0.03f);
}

TEST_F(MusicTest, FadingOutDuringACrossFadeSilencesBothAndTheTrackCanBePlayedAgain) {
    Music::PlayMusic(Battle);
    RunFrames(10);
    Music::PlayMusic(nullptr);
    RunSeconds(1.0f);
    EXPECT_THAT(Music::GetPlayingMusics(), IsEmpty());

    Music::PlayMusic(Battle);
    EXPECT_THAT(Music::GetPlayingMusics(), ElementsAre("Battle"));
}

TEST_F(MusicTest, AnInstantSwitchDuringACrossFadeForgetsTheTrackThatWasFadingIn) {
    Music::PlayMusic(Battle);
    // Menu is the track on its way out here, so the switch has to bring it back and drop Battle,
    // with no frame in between to tidy up.
    Music::PlayMusic(Menu, 0.0f);
    EXPECT_THAT(Music::GetPlayingMusics(), ElementsAre("Menu"));
    Music::PlayMusic(Battle, 0.0f);
    EXPECT_THAT(Music::GetPlayingMusics(), ElementsAre("Battle"));
}

TEST_F(MusicTest, TheTrackThatIsFadingOutComesBackWhenAskedFor) {
    Music::Fade(1.0f);
    RunSeconds(0.5f);
    Music::PlayMusic(Menu);
    RunSeconds(2.0f);
    EXPECT_THAT(Music::GetPlayingMusics(), ElementsAre("Menu"));
    EXPECT_EQ(Current().Volume, 1.0f);
}

TEST_F(MusicTest, ACrossFadeEndsAtTheVolumeSetMeanwhileAndTheSettingsAreRestored) {
    Music::PlayMusic(Battle);
    RunSeconds(0.6f);
    Music::Instance->SetVolume(0.3f);
    Music::SetMute(true);
    // The new volume of 0.3 must not cut into the running fade; it only becomes the level at which
    // the fade ends.
    EXPECT_GT(Current().Volume, 0.5f);
    RunSeconds(1.0f);
    EXPECT_EQ(Current().Volume, 0.3f);
    EXPECT_EQ(Preferences::GetInt("MUTE_MUSIC"), 1);

    Spawn(R"({"Template": "Audio/Music"})");
    EXPECT_TRUE(Current().Mute && Previous().Mute);
    EXPECT_EQ(Music::Instance->Volume(), 0.3f);
}

}
