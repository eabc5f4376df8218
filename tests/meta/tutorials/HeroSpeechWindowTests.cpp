#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "meta/tutorials/HeroSpeechWindow.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A speaker that types its lines and counts what it is told.
class TypingActor final : public TutorialActions::ISpeechActor {
public:
    int Stops = 0;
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
        Window = SpawnWith<HeroSpeechWindow>(R"({ "Rect": "Fill", "Canvas": {},
            "HeroSpeechWindow": { "HeroPosition": "HeroPosition",
              "SpeechTypeConfig": { "$type": "SpeechTypeConfig", "DefaultPause": { "Pause": 0.1 },
                                    "Pauses": { "!": { "Pause": 0.5 } } },
              "Hint": { "Holder": "Hint", "Text": "HintText:Label", "ClickToContinue": "HintContinue" },
              "Subtitle": { "Holder": "Subtitle", "Text": "SubtitleText:Label", "ClickToContinue": "SubtitleContinue" } },
            "Children": [
              { "Name": "Hint", "Rect": "Fill", "Children": [
                { "Name": "HintText", "Rect": "Fill", "Label": "" }, { "Name": "HintContinue" } ] },
              { "Name": "Subtitle", "Rect": "Fill", "Children": [
                { "Name": "SubtitleText", "Rect": "Fill", "Label": "" }, { "Name": "SubtitleContinue" } ] },
              { "Name": "HeroPosition" } ] })");
    }

    Ref<TutorialActions::Speech> Line(std::string text) {
        const Ref<TutorialActions::Speech> speech = New<TutorialActions::Speech>();
        speech->Actor = Actor;
        speech->Message = std::move(text);
        return speech;
    }

    int Visible() const { return Window->ActiveText().Text->MaxVisibleCharacters; }

    Handle<HeroSpeechWindow> Window;
    Ref<TypingActor> Actor = New<TypingActor>();
};

TEST_F(HeroSpeechWindowTest, EachCharacterWaitsForThePausesBeforeIt) {
    Window->Activate(Line("ab!cd"), nullptr, false, {}, true);
    RunSeconds(0.05f);
    EXPECT_EQ(Visible(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(Visible(), 3) << "a and b have passed, the mark shows";
    RunSeconds(0.3f);
    EXPECT_EQ(Visible(), 3) << "the mark holds for half a second";
    RunSeconds(0.4f);
    EXPECT_EQ(Visible(), 5);
    RunSeconds(0.2f);
    EXPECT_FALSE(Window->TextAppearRoutine);
    EXPECT_EQ(Actor->TypeStops, 1);
}

TEST_F(HeroSpeechWindowTest, ContinueFirstCompletesTheTextThenRunsTheActionOnce) {
    int continued = 0;
    Window->Activate(Line("A long line"), nullptr, false, [&continued] { ++continued; }, true);
    RunFrames(1);
    Window->OnContinueActionHandled();
    EXPECT_EQ(Visible(), Label::AllCharacters);
    EXPECT_EQ(continued, 0);
    Window->OnContinueActionHandled();
    Window->OnContinueActionHandled();
    EXPECT_EQ(continued, 1);
}

TEST_F(HeroSpeechWindowTest, TheHintLayoutShowsTheWholeTextAndTheRightAnchorMirrors) {
    const Ref<TutorialActions::Speech> hint = Line("Short");
    hint->Anchor = TutorialActions::Speech::Anchors::Right;
    Window->Activate(hint, nullptr, true, {}, false);
    EXPECT_EQ(Visible(), Label::AllCharacters);
    EXPECT_LT(Window->GetTransform().LocalScale().X, 0.0f);
    EXPECT_GT(Window->Hint.Text->GetTransform().LocalScale().X * Window->GetTransform().LocalScale().X, 0.0f);
    EXPECT_FALSE(Window->Subtitle.Holder->GetSceneObject().IsActiveSelf());
    Window->Close();
    EXPECT_EQ(Actor->Stops, 1);
}

}
}
