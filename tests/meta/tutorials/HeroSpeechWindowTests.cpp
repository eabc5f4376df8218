/*
 * Checks how the hero speech window reveals a line character by character, how a continue press
 * first completes the text and then moves on, and how its subtitle and hint layouts differ. The
 * fixture spawns a window with known pauses, and TypingActor counts the notices the window sends
 * to its speaker. Most tests call Activate on that window and watch the label's visible character
 * count as time passes; one goes through ShowSpeech and follows the window it returns until it is
 * gone.
 */
#include "engine/assets/Assets.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/tutorials/HeroSpeechWindow.h"
#include "meta/tutorials/TutorialsParent.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A speaker that types its lines and counts what it is told.
class TypingActor final : public TutorialActions::ISpeechActor {
public:
    int Stops = 0;
    // Goes up when a reveal ends, while Stops goes up when the window closes.
    int TypeStops = 0;

    Ref<Sprite> IconUI() const override { return nullptr; }
    std::string HeroName() const override { return "Typist"; }
    bool TypeText() const override { return true; }
    void OnStart() override {}
    void OnStop() override { ++Stops; }
    void OnStopType() override { ++TypeStops; }
};

class HeroSpeechWindowTest : public EngineTest {
protected:
    HeroSpeechWindowTest() {
        Localization::LoadAtOnce();
        // An ordinary character holds for 0.1 s and "!" for 0.5 s; the timings in the tests follow
        // from these two values. The continue button starts inactive, so a test that finds it
        // active knows that Activate showed it.
        Window = SpawnWith<HeroSpeechWindow>(R"({ "Rect": "Fill", "Canvas": {},
            "HeroSpeechWindow": { "HeroPosition": "HeroPosition",
              "SpeechTypeConfig": { "$type": "SpeechTypeConfig", "DefaultPause": { "Pause": 0.1 },
                                    "Pauses": { "!": { "Pause": 0.5 } } },
              "Hint": { "Holder": "Hint", "Text": "HintText:Label", "ClickToContinue": "HintContinue" },
              "Subtitle": { "Holder": "Subtitle", "Text": "SubtitleText:Label", "ClickToContinue": "SubtitleContinue",
                            "ClickToContinueButton": "SubtitleButton:Button" } },
            "Children": [
              { "Name": "Hint", "Rect": "Fill", "Children": [
                { "Name": "HintText", "Rect": "Fill", "Label": "" }, { "Name": "HintContinue" } ] },
              { "Name": "Subtitle", "Rect": "Fill", "Children": [
                { "Name": "SubtitleText", "Rect": "Fill", "Label": "" }, { "Name": "SubtitleContinue" },
                { "Name": "SubtitleButton", "Active": false, "Rect": "Fill", "Image": {}, "Button": {} } ] },
              { "Name": "HeroPosition" } ] })");
    }

    Ref<TutorialActions::Speech> Line(std::string text) {
        const Ref<TutorialActions::Speech> speech = New<TutorialActions::Speech>();
        speech->Actor = Actor;
        speech->Message = std::move(text);
        return speech;
    }

    // Reads whichever layout is in use. The count equals Label::AllCharacters once nothing is held
    // back.
    int Visible() const { return Window->ActiveText().Text->MaxVisibleCharacters; }

    static void Hit(Key key) {
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
        // The key goes down and up before any frame runs; the frames then let the window handle
        // the press.
        RunFrames(2);
    }

    Handle<HeroSpeechWindow> Window;
    Ref<TypingActor> Actor = New<TypingActor>();
};

TEST_F(HeroSpeechWindowTest, EachCharacterWaitsForThePausesBeforeIt) {
    // The third argument picks the hint layout over the subtitle, the fourth is the action to run
    // on continue, and the last asks for the gradual reveal.
    Window->Activate(Line("ab!cd"), nullptr, false, {}, true);
    RunSeconds(0.05f);
    EXPECT_EQ(Visible(), 1);
    // Characters appear at 0 s (a), 0.1 s (b), 0.2 s (!), 0.7 s (c) and 0.8 s (d). The checks fall
    // at 0.05, 0.25, 0.55 and 0.95 s, so none sits on a boundary.
    RunSeconds(0.2f);
    EXPECT_EQ(Visible(), 3) << "a and b have passed, the mark shows";
    RunSeconds(0.3f);
    EXPECT_EQ(Visible(), 3) << "the mark holds for half a second";
    RunSeconds(0.4f);
    EXPECT_EQ(Visible(), 5);
    RunSeconds(0.2f);
    // By 1.15 s the reveal is over: its routine handle is empty and the speaker has been told
    // once.
    EXPECT_FALSE(Window->TextAppearRoutine);
    EXPECT_EQ(Actor->TypeStops, 1);
}

TEST_F(HeroSpeechWindowTest, ContinueFirstCompletesTheTextThenRunsTheActionOnce) {
    int continued = 0;
    Window->Activate(Line("A long line"), nullptr, false, [&continued] { ++continued; }, true);
    RunFrames(1);
    // The text is still being typed, so this call shows the rest of it and leaves the action
    // alone.
    Window->OnContinueActionHandled();
    EXPECT_EQ(Visible(), Label::AllCharacters);
    EXPECT_EQ(continued, 0);
    Window->OnContinueActionHandled();
    // The call before this one used the action up, so this one finds nothing left to run.
    Window->OnContinueActionHandled();
    EXPECT_EQ(continued, 1);
}

TEST_F(HeroSpeechWindowTest, ANewLineDuringARevealIsTypedAloneFromItsStart) {
    Window->Activate(Line("The first line is a long one"), nullptr, false, {}, true);
    // The first line has 28 characters and needs about 2.8 s, so the second one interrupts it.
    RunSeconds(1.0f);
    Window->Activate(Line("ab"), nullptr, false, {}, true);
    RunSeconds(0.05f);
    EXPECT_EQ(Visible(), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(Visible(), 2);
    EXPECT_FALSE(Window->TextAppearRoutine);
    // Longer than the first line still had to go, so a reveal left running would have changed the
    // count by now.
    RunSeconds(3.0f);
    EXPECT_EQ(Visible(), 2) << "the first reveal no longer counts over the second line";
}

TEST_F(HeroSpeechWindowTest, AShownContinueButtonWaitsForThePlayerAndTheKeyboardPressesIt) {
    int continued = 0;
    int raised = 0;
    Window->OnContinueAction.Add([&raised] { ++raised; });
    Window->Activate(Line("A line that takes a while"), nullptr, false, [&continued] { ++continued; }, true);
    EXPECT_TRUE(Window->Subtitle.ClickToContinueButton->GetSceneObject().IsActiveSelf());
    RunFrames(10);
    EXPECT_NE(Visible(), Label::AllCharacters) << "the line is still being typed";
    EXPECT_EQ(continued, 0);
    Hit(Key::Space);
    EXPECT_EQ(Visible(), Label::AllCharacters);
    EXPECT_EQ(continued, 0);
    // The press that completed the text raised no event, and waiting does not raise one either;
    // the line stays until the player presses again.
    RunFrames(10);
    EXPECT_EQ(raised, 0);
    Hit(Key::Enter);
    // The first Enter uses the continue action up, the second finds none, yet both raise
    // OnContinueAction.
    Hit(Key::Enter);
    EXPECT_EQ(continued, 1) << "the action is used once";
    EXPECT_EQ(raised, 2) << "every press is reported";
}

TEST_F(HeroSpeechWindowTest, AShownSpeechTypesItsLineOutAndTheSecondPressTakesItAway) {
    Spawn(R"({ "Name": "Tutorials", "Rect": "Fill", "Canvas": {}, "TutorialsParent": {} })");
    const Ref<TutorialActions::GenericSpeech> marla = New<TutorialActions::GenericSpeech>();
    marla->Icon = Assets::Require<Sprite>("Avatars/Medic");
    marla->NameKey = "tutorial.mentor";
    const Ref<TutorialActions::Speech> speech = New<TutorialActions::Speech>();
    speech->Actor = marla;
    speech->Anchor = TutorialActions::Speech::Anchors::Center;
    speech->Message = "tutorial.first_battle.play";
    // The checks below follow the returned window and not the fixture's Window.
    const Handle<HeroSpeechWindow> shown = HeroSpeechWindow::ShowSpeech(speech);
    RunFrames(2);
    const Handle<Label> text = shown->Subtitle.Text;
    EXPECT_GT(text->MaxVisibleCharacters, 0);
    EXPECT_LT(text->MaxVisibleCharacters, 10) << "a speaker that does not type still gets the reveal on showing";
    // The label holds the whole localised line from the start; the reveal just limits how many of
    // its characters are visible.
    EXPECT_EQ(text->GetText(), Localized("tutorial.first_battle.play"));
    ASSERT_TRUE(shown->Hero);
    EXPECT_TRUE(shown->Hero->GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(shown->Hero->Image->GetSprite(), marla->Icon);
    EXPECT_TRUE(shown->Subtitle.ClickToContinue->IsActiveInHierarchy());
    EXPECT_TRUE(TutorialsParent::IsTutorialActive());
    const Handle<Button> button = shown->Subtitle.ClickToContinueButton;
    PointerEvent tap;
    button->OnPointerClick(tap);
    EXPECT_EQ(text->MaxVisibleCharacters, Label::AllCharacters);
    // The first tap completed the text; this one closes the window, and after a frame the handle
    // reads as empty.
    button->OnPointerClick(tap);
    RunFrames(1);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(TutorialsParent::IsTutorialActive());
}

TEST_F(HeroSpeechWindowTest, TheHintLayoutShowsTheWholeTextAndTheRightAnchorMirrors) {
    const Ref<TutorialActions::Speech> hint = Line("Short");
    hint->Anchor = TutorialActions::Speech::Anchors::Right;
    Window->Activate(hint, nullptr, true, {}, false);
    EXPECT_EQ(Visible(), Label::AllCharacters);
    EXPECT_LT(Window->GetTransform().LocalScale().X, 0.0f);
    // The window is flipped by a negative X scale, and the label is flipped again inside it. The
    // product of the two is positive, so the text is not mirrored.
    EXPECT_GT(Window->Hint.Text->GetTransform().LocalScale().X * Window->GetTransform().LocalScale().X, 0.0f);
    EXPECT_FALSE(Window->Subtitle.Holder->GetSceneObject().IsActiveSelf());
    Window->Close();
    EXPECT_EQ(Actor->Stops, 1);
}

}
}
