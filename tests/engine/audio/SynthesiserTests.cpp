/*
 * Checks the path from a written sound to its samples: notes are parsed into a score, a recipe is
 * rendered, and faulty files are refused. The last test renders every audio clip in the content
 * and looks for wrong peaks and for jumps at the ends.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synthesiser.h"
#include "support/EngineTest.h"

namespace engine {

namespace {

// A steady wave rises through zero once in each cycle, so over one second the count is its
// frequency in hertz.
int CountRisingZeros(const std::vector<float>& samples) {
    int count = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        count += samples[index - 1] < 0.0f && samples[index] >= 0.0f;
    }
    return count;
}

}

using SynthesiserTest = EngineTest;

TEST_F(SynthesiserTest, NotesChordsRestsAndHoldsAreRead) {
    // A4 fills steps 0 and 1, the dot rests at 2, and the bar takes no time. The chord starts at 3
    // and is held for 1 + 1 + 2 steps. The o at 7 sounds at the given 100 Hz, which makes 8 steps.
    const Score score = ParseNotes("A4:2 . | C#5+Eb3 - -:2 o", 100.0f);
    ASSERT_EQ(score.Notes.size(), 4u);
    EXPECT_EQ(score.Length, 8);
    EXPECT_NEAR(score.Notes[1].Frequency, 554.37f, 0.01f);
    EXPECT_NEAR(score.Notes[2].Frequency, 155.56f, 0.01f);
    EXPECT_EQ(score.Notes[0].Length, 2);
    EXPECT_EQ(score.Notes[2].Start, 3);
    EXPECT_EQ(score.Notes[2].Length, 4);
    EXPECT_EQ(score.Notes[3].Frequency, 100.0f);
}

TEST_F(SynthesiserTest, EveryWaveSoundsAtItsPitch) {
    for (const Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
        const SoundRecipe recipe{.Layers = {{.Wave = wave, .Notes = "A3", .Attack = 0, .Hold = 0.9f, .Decay = 0.1f}}};
        EXPECT_NEAR(CountRisingZeros(Synthesiser::Render(recipe)), 220, 1);
    }
}

TEST_F(SynthesiserTest, BadDescriptionsAreRefusedWithTheirFile) {
    for (const char* layer : {R"("Notes": "H4")", R"("Notes": "A4:0")", R"("Notes": ". .")", R"("Decay": 0)",
                              R"("Notes": ".:1024 .:1024 x")", R"("Pich": 3)"}) {
        // Each round reuses the same file name, so it begins with a fresh engine.
        Restart();
        AddContent("sounds/Bad.json", std::string(R"({"Layers": [{)") + layer + "}]}");
        EXPECT_FALSE(Assets::Load<AudioClip>("Bad")) << layer;
        EXPECT_TRUE(TakeError("sounds/Bad.json")) << layer;
    }
}

TEST_F(SynthesiserTest, NoSoundOfTheGameClipsOrClicksAtItsEnds) {
    const std::vector<Ref<AudioClip>> clips = Assets::LoadAll<AudioClip>();
    ASSERT_FALSE(clips.empty());
    for (const Ref<AudioClip>& clip : clips) {
        SCOPED_TRACE(clip->AssetPath());
        const std::vector<float> samples = Synthesiser::Render(clip->Recipe());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_NEAR(std::max(-lowest, highest), clip->Recipe().Volume, 0.001f);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::isfinite(sample); }));
        // A loop must end where it begins, and other sounds near silence.
        EXPECT_NEAR(samples.back(), clip->Recipe().Loop ? samples.front() : 0.0f, 0.02f);
    }
}

}
