/*
 * Checks which sound requests become one-shots on an audio source and which are dropped, delayed,
 * scaled or muted. Requests without a channel land on the meta source, so most tests play a clip,
 * let frames pass and count its shots. Others read the list of slots, the battle source or the
 * debug overlay. Time matters throughout: the same clip is refused again until a short delay has
 * passed.
 */
#include "presentation/audio/Sounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "presentation/audio/SoundsDebugScreen.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {

namespace {

class SoundsTest : public EngineTest {
protected:
    SoundsTest() {
        // The scene load test replaces the scene, and the sound object has to outlive that for its
        // slots to be looked at afterwards.
        Spawn(R"({"Template": "Audio/Sounds"})")->KeepAcrossLoads();
        RunFrames(2);
    }

    // The slow decay keeps a shot in the source's list while a test counts it, and the registered
    // name lets JSON refer to the clip.
    static Ref<AudioClip> LongClip(const std::string& name) {
        const Ref<AudioClip> clip = New<AudioClip>(SoundRecipe{.Layers = {{.Decay = 5}}});
        Assets::Add(name, clip);
        return clip;
    }

    static std::size_t MetaShots() { return Sounds::Instance->MetaSource->OneShots().size(); }

    Ref<AudioClip> Bang = LongClip("Bang");
};

}

TEST_F(SoundsTest, TheSameClipIsDroppedUntilItsDelayHasPassed) {
    Sounds::Play(Bang);
    RunFrames(3);
    Sounds::Play(Bang);
    EXPECT_EQ(MetaShots(), 1u);
    // With frames of 0.02 s, the clip is refused after 0.06 s and accepted after 0.12 s, so the
    // delay lies between the two.
    RunFrames(3);
    Sounds::Play(Bang);
    EXPECT_EQ(MetaShots(), 2u);
}

TEST_F(SoundsTest, AClipSoundsAgainWhileTheGameIsPaused) {
    // A delay measured in scaled time would never run out at scale 0, and the second Bang would be
    // dropped.
    Time::SetScale(0.0f);
    Sounds::Play(Bang);
    RunFrames(6);
    Sounds::Play(Bang);
    EXPECT_EQ(MetaShots(), 2u);
}

TEST_F(SoundsTest, ASixthClipInOneInstantIsDroppedAndLaterTakesTheOldestSlot) {
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
        Sounds::Play(LongClip(name));
    }
    EXPECT_EQ(MetaShots(), 5u);
    RunFrames();
    Sounds::Play(Bang);
    Sounds::Play(LongClip("G"));
    // A to E started in the same instant, so age alone does not rank them; the list pins Bang to
    // the place of E and G to that of A.
    EXPECT_THAT(Sounds::GetPlayingSounds(), testing::ElementsAre("G", "B", "C", "D", "Bang"));
}

TEST_F(SoundsTest, ASceneLoadEmptiesTheSlots) {
    AddContent("scenes/Other.json", "{}");
    RunSeconds(1.0f);
    Sounds::Play(Bang);
    Scenes::Load("Other");
    // Still refused, since this request comes in the same instant as the first and the load has
    // not yet emptied the slots.
    Sounds::Play(Bang);
    EXPECT_EQ(MetaShots(), 1u);
    RunFrames();
    Sounds::Play(Bang);
    EXPECT_EQ(MetaShots(), 2u);
}

TEST_F(SoundsTest, ADelayedEffectKeepsItsVolumeAndTakesTheMuteOfItsMoment) {
    const AudioSource& source = *Sounds::Instance->BattleSource;
    Sounds::BattleSoundsDisabled = true;
    // The disabled flag counts at the moment of the request: this sound stays dropped although the
    // flag is cleared before its 0.1 s are over.
    Sounds::Play(LongClip("Dropped"), SoundChannel::Battle, 0.1f);
    Sounds::BattleSoundsDisabled = false;
    Sounds::SetVolumeMultiplayer(1, 0.5f);
    Sound{.Audio = Bang, .Channel = SoundChannel::Battle, .Delay = 0.2f, .Volume = 0.5f, .Type = 1}.Play();
    RunFrames(8);
    EXPECT_FALSE(source.IsPlaying());

    // Muting comes after 0.16 s, before the 0.2 s delay ends, so the effect starts muted. Its
    // volume was fixed as 0.5 times the 0.5 of type 1, giving 0.25.
    Sounds::SetMute(true);
    RunFrames(5);
    ASSERT_EQ(source.OneShots().size(), 1u);
    EXPECT_EQ(source.OneShots()[0].VolumeScale, 0.25f);
    EXPECT_TRUE(source.Mute);
}

TEST_F(SoundsTest, AnUnknownChannelOrTypeIsAnError) {
    EXPECT_ANY_THROW(Sounds::Play(Bang, static_cast<SoundChannel>(2)));
    EXPECT_ANY_THROW(Sounds::Play(Bang, SoundChannel::Meta, 0.0f, 1.0f, 2));
}

TEST_F(SoundsTest, SoundFxPlaysAsItsModeSays) {
    for (const auto& [mode, plays] : {std::pair{"None", 0u}, {"OnStart", 1u}, {"OnEnable", 2u}}) {
        // Shots left from the previous mode would otherwise add to this count.
        Sounds::Instance->MetaSource->Stop();
        const auto object = Spawn(std::string(R"({"SoundFx": {"Audio": "Bang", "PlayMode": ")") + mode + "\"}}");
        // The wait also outlasts the repeat delay, so in OnEnable mode the second activation is
        // not dropped as a duplicate.
        RunSeconds(0.2f);
        object->SetActive(false);
        object->SetActive(true);
        RunSeconds(0.2f);
        EXPECT_EQ(MetaShots(), plays) << mode;
    }
}

TEST_F(SoundsTest, TheDebugOverlayListsWhatSounds) {
    EXPECT_FALSE(Spawn(R"({"Template": "Audio/SoundsDebugScreen"})")->IsActiveSelf());
    SoundsDebugScreen::SwitchVisible();
    Sounds::Play(Bang);
    RunFrames();
    EXPECT_EQ(SoundsDebugScreen::Instance->View->GetText(), "Music:\n\nSounds:\n   1. Bang\n");
}

}
