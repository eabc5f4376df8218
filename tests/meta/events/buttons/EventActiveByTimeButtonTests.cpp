/*
 * Checks a timed event's button against a scripted event: the button refreshes about once a
 * second, removes itself when the event stops being visible, shows a tooltip once per new text and
 * passes taps on. The fixture spawns the button from text. Each test hands it the event through
 * Init, then runs time forward and changes the event's answers between refreshes.
 */
#include "engine/scene/SceneObject.h"
#include "meta/events/buttons/EventActiveByTimeButton.h"
#include "meta/events/buttons/EventTooltipUI.h"
#include "presentation/localisation/Text.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// An event whose answers the test sets, counting how often it is asked to refresh and to open.
class ScriptedEvent final : public EventActiveByTimeButton::IDelegate {
public:
    bool Visible = true;
    std::string Tooltip;
    int Refreshes = 0;
    int Opens = 0;

    void RefreshEvent() override { ++Refreshes; }
    bool IsButtonVisible() override { return Visible; }
    void OpenEvent() override { ++Opens; }
    std::string GetTimerText() override { return "01:00"; }
    Ref<engine::Sprite> GetIcon() override { return nullptr; }
    float GetProgressValue() override { return 0.0f; }
    std::string GetProgressText() override { return {}; }
    std::string GetTooltipText() override { return Tooltip; }
};

class EventActiveByTimeButtonTest : public EngineTest {
protected:
    EventActiveByTimeButtonTest() {
        // Paths start at the object that holds them: ".:Button" is a component on the button's own
        // object, while "Root/Message:Text" starts at the tooltip object.
        Button = SpawnWith<EventActiveByTimeButton>(R"({ "Button": {}, "Image": {},
          "EventActiveByTimeButton": { "Button": ".:Button", "TimerText": "Timer:Text", "Tooltip": "Tooltip:EventTooltipUI" },
          "Children": [
            { "Name": "Timer", "Text": {} },
            { "Name": "Tooltip", "EventTooltipUI": { "Root": "Root", "Message": "Root/Message:Text", "VisibleTime": 3 },
              "Children": [ { "Name": "Root", "Children": [ { "Name": "Message", "Text": {} } ] } ] } ] })");
    }

    bool TooltipShown() const { return Button->Tooltip->Root->IsActiveSelf(); }

    Ref<ScriptedEvent> Event = New<ScriptedEvent>();
    Handle<EventActiveByTimeButton> Button;
};

TEST_F(EventActiveByTimeButtonTest, ItRefreshesEverySecondAndGoesWhenItsEventEnds) {
    Button->Init(Event);
    EXPECT_GE(Event->Refreshes, 1) << "at once";
    EXPECT_EQ(Button->TimerText->GetText(), "01:00");
    RunFrames();
    // Read after the first frames, so refreshes from Init and start-up do not count towards the
    // two expected; the extra 0.05 s ends the run just past the second one.
    const int started = Event->Refreshes;
    RunSeconds(2.05f);
    EXPECT_EQ(Event->Refreshes, started + 2);
    Event->Visible = false;
    RunSeconds(1.05f);
    RunFrames();
    EXPECT_FALSE(Button) << "the button removed itself at the next refresh";
}

TEST_F(EventActiveByTimeButtonTest, TheSameTooltipShowsOnceAndAgainAfterAChange) {
    Event->Tooltip = "Hurry!";
    Button->Init(Event);
    EXPECT_TRUE(TooltipShown());
    RunSeconds(3.5f);
    EXPECT_FALSE(TooltipShown()) << "it hid after its visible time";
    // Refreshes fall near whole seconds and these checks near half seconds, so each 1 s step holds
    // one refresh: second 4 repeats the text, second 5 sees it empty, second 6 sees it again.
    RunSeconds(1.0f);
    EXPECT_FALSE(TooltipShown()) << "the same text does not pop up again";
    Event->Tooltip.clear();
    RunSeconds(1.0f);
    Event->Tooltip = "Hurry!";
    RunSeconds(1.0f);
    EXPECT_TRUE(TooltipShown()) << "after an empty text the same text shows again";
}

TEST_F(EventActiveByTimeButtonTest, TappingOpensTheEvent) {
    Button->Init(Event);
    Button->OpenEvent();
    EXPECT_EQ(Event->Opens, 1);
}

}
}
