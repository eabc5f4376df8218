/*
 * Drives a slider, a canvas group, a text field and a dropdown and checks their state and events.
 * Most tests describe a control in JSON, feed simulated pointer, key or text input, and let frames
 * run before they look at the result.
 */
#include "UITest.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"

namespace engine {

namespace {

class ControlTest : public UITest {
protected:
    // The press and the release are fed together, so no key stays held for the next step.
    static void Hit(Key key) {
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
        RunFrames(2);
    }

    static void Type(std::string text) {
        InputFeed::Text(std::move(text));
        RunFrames();
    }
};

TEST_F(ControlTest, ASliderFollowsThePointerUnlessItIsOnlyABar) {
    Show(R"({ "Name": "Bar", "Rect": { "Anchor": "BottomLeft", "Size": [1000, 100] }, "Image": {},
              "Slider": { "MaxValue": 10, "WholeNumbers": true }, "Children": [{ "Name": "Fill" }] })");
    const Handle<Slider> slider = Node("Bar").GetComponent<Slider>();
    std::vector<float> values;
    slider->OnValueChanged.Add([&](float value) { values.push_back(value); });
    // 310 of 1000 pixels on a scale of 10 is 3.1, rounded to 3, and the fill snaps to 300. Moving
    // to 320 still gives 3 and raises no event; past the edge the value is held at 10.
    Press({310, 50});
    ExpectRect("Fill", {0, 0, 300, 100});
    Move({320, 50});
    Move({1070, 500});
    Release({1070, 500});
    slider->SetInteractable(false);
    Tap({100, 50});
    // Lowering the maximum pulls 10 down to 4 and reports it, even though the locked slider
    // ignored the tap.
    slider->SetMaxValue(4);
    EXPECT_EQ(values, (std::vector<float>{3, 10, 4}));
}

TEST_F(ControlTest, ADisabledCanvasGroupLocksNothing) {
    const Handle<CanvasGroup> group = SpawnWith<CanvasGroup>(R"({"CanvasGroup": {"Interactable": false}})");
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*group));
    group->SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*group));
}

TEST_F(ControlTest, ATextInputEditsByCharactersWithinItsLimit) {
    Show(R"({ "Name": "Field", "Image": {}, "TextInput": { "CharacterLimit": 5 },
              "Children": [{ "Name": "TextLabel", "Label": { "Align": "Left" } }] })");
    const Handle<TextInput> input = Node("Field").GetComponent<TextInput>();
    std::string events;
    input->Filter = [](char32_t character) { return character != U'`'; };
    input->OnSubmit.Add([&](const std::string& text) { events += "submit " + text; });
    input->OnEndEdit.Add([&](const std::string& text) { events += " end " + text; });
    // Nothing has the focus yet, so this text is dropped.
    Type("lost");
    Tap({900, 960});
    // The filter drops the backtick and the limit keeps five characters, not bytes: "пыльн". Left
    // and Backspace then remove the ь, and the tap at the left edge puts the caret in front for
    // the "<".
    Type("пы`льный");
    Hit(Key::LeftArrow);
    Hit(Key::Backspace);
    Tap({1, 960});
    Type("<");
    EXPECT_TRUE(Keyboard::WantsText());
    Hit(Key::Enter);
    EXPECT_EQ(events, "submit <пылн end <пылн");
    EXPECT_FALSE(input->IsFocused() || Keyboard::WantsText());
}

TEST_F(ControlTest, ADropdownAtTheBottomOpensUpwardsOverItsMask) {
    Show(R"({ "Name": "Choice", "Rect": { "Anchor": "BottomLeft", "Size": [400, 100] }, "Image": {}, "RectMask": {},
        "Dropdown": { "Options": ["a", "b"] }, "Children": [
            { "Name": "Caption", "Label": "" },
            { "Name": "List", "Rect": { "Anchor": "BottomEdge", "Pivot": [0.5, 1], "Size": [0, 900] }, "Children": [
                { "ColumnLayout": {}, "Children": [{ "Name": "Item", "Template": "Gallery/Option" }] }] }] })");
    const Handle<Dropdown> dropdown = Node("Choice").GetComponent<Dropdown>();
    Tap({200, 50});
    // The list would hang below the screen's bottom edge, so it opens above the button, outside
    // the button's own mask, and can still be tapped there.
    ExpectRect("Option1", {0, 100, 400, 90});
    Tap({200, 150});
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_FALSE(dropdown->IsOpen());

    // Without options the value falls back to 0 and a tap opens nothing.
    dropdown->SetOptions({});
    Tap({200, 50});
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_FALSE(dropdown->IsOpen());
}

}

}
