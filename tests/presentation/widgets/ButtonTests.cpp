/*
 * Covers the button's look, its clicks and its locking by canvas groups, and then the tab bar
 * built on top of it. The look is read from the image's tint and sprite after the skin or preset
 * changes. Locking is read from the selection state or from which buttons can be pressed. The tab
 * bar uses that same interactable flag to mark its selected tab, so its tests depend on the
 * button's behaviour.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ButtonPresetsConfig.h"
#include "presentation/widgets/TabBarUI.h"
#include "support/EngineTest.h"

namespace game {

using ButtonTest = EngineTest;

TEST_F(ButtonTest, ASkinWinsOverThePresetAndThePresetOverOwnColours) {
    const auto button =
        SpawnWith<Button>(R"({ "Image": {}, "Button": { "Skin": 2, "Colors": { "Disabled": "red" } } })");
    // A disabled button shows its Disabled colour, which differs between the sources and so tells
    // which one is in use.
    button->SetInteractable(false);
    EXPECT_EQ(button->image()->Tint(), Button::DefaultColorBlock.m_DisabledColor);
    // Preset -1 drops the skin's colours and falls back to the red given in the button's own
    // block.
    button->SetColorPreset(-1);
    EXPECT_EQ(button->image()->Tint(), Color::Red);

    Assets::Require<ButtonPresetsConfig>("ButtonPresetsConfig")->SetButtonPresets();
    button->SetSkin(1);
    EXPECT_EQ(button->image()->Tint(), Button::ColorPresets[1].Disabled);
    EXPECT_EQ(button->image()->ShownSprite()->AssetPath(), "UI/Buttons/Grey");
    button->SetActive(false);
    // Switching the object off clears the tint, so no state colour is left on the image.
    EXPECT_EQ(button->image()->Tint(), Color::White);
}

TEST_F(ButtonTest, OnlyALeftClickOnAnInteractableButtonCounts) {
    const auto group =
        Spawn(R"({ "CanvasGroup": {}, "Children": [{ "Name": "Mid", "Children": [{ "Name": "B", "Button": {} }] }] })");
    const auto button = group->GetComponentInChildren<Button>();
    std::string calls;
    button->onClick().Add([&] { calls += "own "; });
    Button::OnClick.Add([&] { calls += "any "; });

    PointerEvent left;
    PointerEvent right{.Button = PointerButton::Right};
    button->OnPointerClick(left);
    button->OnPointerClick(right);
    // The button's own flag is still on here; the group above it is what blocks the next click.
    group->GetComponent<CanvasGroup>()->SetInteractable(false);
    button->OnPointerClick(left);
    EXPECT_EQ(calls, "own any ");

    // The back key runs the button's own listeners without the shared event, and does so even
    // though the group is still locked.
    button->OnAndroidBackbutton();
    EXPECT_EQ(calls, "own any own ");
}

TEST_F(ButtonTest, TheGroupsAboveAButtonLockItUntilOneIgnoresItsParents) {
    using enum Button::SelectionState;
    // The second case has its group component switched off, and it locks the buttons all the same.
    // Mid has no group, so the search must go on past it to the root.
    const std::pair<std::string, Button::SelectionState> cases[] = {
        {R"("CanvasGroup": { "Interactable": false },)", Disabled},
        {R"("CanvasGroup": { "Interactable": false, "Enabled": false },)", Disabled},
        {R"("CanvasGroup": { "Interactable": true },)", Normal},
        {"", Normal},
    };
    for (const auto& [top, expected] : cases) {
        const auto root =
            Spawn("{ " + top + R"( "Children": [{ "Name": "Mid", "Children": [{ "Name": "B", "Button": {} },
            { "Name": "Free", "CanvasGroup": { "IgnoreParentGroups": true }, "Button": {} }] }] })");
        const auto button = [&](std::string_view path) {
            return root->GetTransform().Find(path)->GetComponent<Button>();
        };
        EXPECT_EQ(button("Mid/B")->currentSelectionState(), expected) << top;
        EXPECT_EQ(button("Mid/Free")->currentSelectionState(), Normal) << top;
    }
}

TEST_F(ButtonTest, AGroupThatChangedWhileItWasHiddenStillCounts) {
    const auto group = Spawn(R"({ "CanvasGroup": {}, "Children": [{ "Name": "B", "Active": false, "Button": {} }] })");
    // The button is inactive from the start, so a plain search would not find it.
    const auto button = group->GetComponentInChildren<Button>(Inactive::Include);
    group->GetComponent<CanvasGroup>()->SetInteractable(false);
    // The state has to be worked out afresh on activation, because the group changed while the
    // button was inactive.
    button->SetActive(true);
    EXPECT_EQ(button->currentSelectionState(), Button::SelectionState::Disabled);
}

TEST_F(ButtonTest, ATabBarClampsAsksItsOwnerAndKeepsSharedContentShown) {
    const auto bar = SpawnWith<TabBarUI>(R"({ "Rect": "Fill",
        "TabBarUI": { "OverrideSelectedButtonSize": true, "SelectedButtonSize": [90, 90], "Buttons": [
            { "Button": "A", "Content": ["Shared"] }, { "Button": "B", "Content": ["Shared"] }, { "Button": "C" }] },
        "Children": [{ "Name": "A", "Rect": { "Size": [50, 50] }, "Button": {} }, { "Name": "B", "Button": {} },
                     { "Name": "C", "Button": {} }, { "Name": "Shared" }] })");
    const SceneObject& shared = bar->GetTransform().Find("Shared")->GetSceneObject();
    // Lists the tabs that can be pressed. The selected tab is missing from it, since its button is
    // made not interactable.
    const auto pressable = [&] {
        std::string names;
        for (const auto& tab : bar->Buttons) {
            names += tab->Button->IsInteractable() ? tab->Button->GetSceneObject().Name() : "";
        }
        return names;
    };
    EXPECT_EQ(pressable(), "BC");
    // B is not selected and lists the same content, but hiding B's content must not hide what A
    // shows.
    EXPECT_TRUE(shared.IsActiveSelf());

    bar->SetInteractable(1, false);
    // Index 7 is clamped to 2, which is C. B is locked, so A alone can be pressed.
    bar->Select(7);
    EXPECT_EQ(pressable(), "A");
    EXPECT_FALSE(shared.IsActiveSelf());
    // A was enlarged to 90 while selected and must get its own size back.
    EXPECT_EQ(bar->GetButton(0)->Button->GetRectTransform().Size(), (Vector2{50, 50}));

    // The owner refuses the change. Had A been selected, the list would be "C".
    bar->OnSelect = [](int) { return false; };
    bar->GetButton(0)->Button->onClick()();
    EXPECT_EQ(pressable(), "A");
}

}
