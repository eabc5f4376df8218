/*
 * Plays highlight steps over a small menu and checks what the overlay shows, what it lets through
 * and what ends the step. PointAt builds a step aimed at a button by its path, Play launches it
 * and gives it two frames to appear, and Click presses a button by name. Whether a step is on
 * screen is read from TutorialsParent, whether it ended from a flag the completion callback sets.
 * An end and the removal of the overlay are checked apart, as the overlay may need one more frame
 * to go.
 */
#include "core/routines/MetaRoutineHelper.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "meta/tutorials/HighlightAction.h"
#include "meta/tutorials/TutorialHighlightController.h"
#include "meta/tutorials/TutorialsParent.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/layout/TouchableFilter.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A menu with a Play and a Shop button, and the tutorials' node over it.
class HighlightActionTest : public EngineTest {
protected:
    HighlightActionTest() {
        Localization::LoadAtOnce();
        // The 400-unit width of Play is what the test of the overlay's hole measures against.
        Spawn(R"({ "Name": "Menu", "Rect": "Fill", "Canvas": {}, "Children": [
            { "Name": "Play", "Rect": { "Anchor": "Bottom", "Position": [0, 100], "Size": [400, 160] }, "Image": {}, "Button": {} },
            { "Name": "Shop", "Rect": { "Anchor": "Top", "Position": [0, -100], "Size": [400, 160] }, "Image": {}, "Button": {} } ] })");
        // The high sorting order keeps the tutorials' canvas above the menu.
        Spawn(R"({ "Name": "Tutorials", "Rect": "Fill", "Canvas": { "SortingOrder": 9000 }, "TutorialsParent": {} })");
    }

    static Ref<TutorialActions::HighlightAction> PointAt(const char* path) {
        const Ref<UIObjectLocators::SceneObjectByPathLocator> object =
            New<UIObjectLocators::SceneObjectByPathLocator>();
        object->Path = path;
        const Ref<UIObjectLocators::SceneUIButtonLocator> button = New<UIObjectLocators::SceneUIButtonLocator>();
        // The locators are chained: the path finds the scene object, and the button locator takes
        // the button from it.
        button->SceneObjectLocator = object;
        const Ref<TutorialActions::HighlightAction> action = New<TutorialActions::HighlightAction>();
        action->Target = button;
        action->ShowHighlightBack = true;
        action->Speech = New<TutorialActions::Speech>();
        const Ref<TutorialActions::GenericSpeech> mentor = New<TutorialActions::GenericSpeech>();
        mentor->NameKey = "tutorial.mentor";
        action->Speech->Actor = mentor;
        action->Speech->Message = "tutorial.first_upgrade.slot";
        return action;
    }

    /// Plays the step; the flag turns true when it ends.
    static void Play(const TutorialActions::HighlightAction& action, bool& ended) {
        // The callback writes through the reference, so the caller's flag has to live until the
        // routine has ended or been stopped.
        MetaRoutineHelper::LaunchRoutineWithCompletion(action.Play(), [&ended] { ended = true; });
        RunFrames(2);
    }

    static Handle<Button> ButtonOf(const char* name) { return Scenes::FindObject(name)->GetComponent<Button>(); }

    static void Click(const char* name) {
        PointerEvent event;
        // The click goes straight to the button without a raycast, so the overlay cannot stop it.
        // A press on Shop therefore tests what the step listens to and not what the overlay
        // blocks.
        ButtonOf(name)->OnPointerClick(event);
        RunFrames(2);
    }
};

TEST_F(HighlightActionTest, OnlyThePressOfTheTargetEndsTheStepAndTheOverlayGoes) {
    bool ended = false;
    Play(*PointAt("Menu/Play"), ended);
    ASSERT_TRUE(TutorialsParent::IsTutorialActive());
    EXPECT_TRUE(Scenes::FindObject("TutorialArrow"));
    // The speaker's name is the localised text of the mentor's NameKey, which is why the fixture
    // loads the localisation first.
    EXPECT_EQ(Scenes::FindObject("TutorialSpeech/Name")->GetComponent<Label>()->GetText(), "Old Dusty");
    Click("Shop");
    EXPECT_FALSE(ended);
    Click("Play");
    EXPECT_TRUE(ended);
    RunFrames(1);
    EXPECT_FALSE(TutorialsParent::IsTutorialActive());
}

TEST_F(HighlightActionTest, ThePointerSortsOnItsOwnJustAboveTheOverlay) {
    const std::pair<TutorialActions::HighlightAction::PointerTypes, const char*> pointers[] = {
        {TutorialActions::HighlightAction::PointerTypes::Arrow, "TutorialArrow"},
        {TutorialActions::HighlightAction::PointerTypes::Glow, "TutorialGlow"}};
    for (const auto& [type, name] : pointers) {
        const Ref<TutorialActions::HighlightAction> action = PointAt("Menu/Play");
        action->PointerType = type;
        bool ended = false;
        Play(*action, ended);
        const Handle<SceneObject> pointer = Scenes::FindObject(name);
        ASSERT_TRUE(pointer) << name;
        const Handle<Canvas> canvas = pointer->GetComponent<Canvas>();
        ASSERT_TRUE(canvas) << name << " has a canvas of its own to sort by";
        EXPECT_TRUE(canvas->StandsAlone()) << name;
        // With the overlay's canvas at order n, the pointer's has to be at n + 1: over the
        // overlay, with no order left between them.
        EXPECT_EQ(canvas->SortingOrder, Scenes::FindComponent<TutorialHighlightController>()
                                                ->GetSceneObject()
                                                .GetComponent<Canvas>()
                                                ->SortingOrder +
                                            1)
            << name;
        // Ends this step and lets its overlay go, so the next pointer type starts on a clear
        // screen.
        Click("Play");
        RunFrames(1);
    }
}

TEST_F(HighlightActionTest, TheOverlayLetsTouchesThroughTheTargetAlone) {
    bool ended = false;
    Play(*PointAt("Menu/Play"), ended);
    const Handle<TouchableFilter> filter = Scenes::FindComponent<TouchableFilter>();
    ASSERT_EQ(filter->filterTransform.size(), 1u);
    // Compares addresses, so it has to be the very object of the Play button and not one that
    // looks like it.
    EXPECT_EQ(&filter->filterTransform[0]->GetSceneObject(), Scenes::FindObject("Menu/Play").Get());
    const Handle<TutorialHighlightController> controller = Scenes::FindComponent<TutorialHighlightController>();
    EXPECT_GE(controller->DarkSize->SizeDelta().X, 400.0f) << "the hole spans the button";
}

TEST_F(HighlightActionTest, ATargetThatCannotBePressedIsSkippedOrWaitedFor) {
    ButtonOf("Play")->SetInteractable(false);
    bool skipped = false;
    // WaitInteractable is left at its default here, so the step gives up within the two frames
    // that Play runs.
    Play(*PointAt("Menu/Play"), skipped);
    EXPECT_TRUE(skipped);
    EXPECT_TRUE(TakeError("Located button is not interactible, skipping action: Play"));
    EXPECT_FALSE(TutorialsParent::IsTutorialActive());

    // Play is still not interactable from the first half, so this step starts out waiting.
    const Ref<TutorialActions::HighlightAction> waiting = PointAt("Menu/Play");
    waiting->WaitInteractable = true;
    bool ended = false;
    Play(*waiting, ended);
    // Nothing may cover the screen during the wait, as the player would face an overlay with no
    // button to press.
    RunSeconds(3.0f);
    EXPECT_FALSE(TutorialsParent::IsTutorialActive());
    ButtonOf("Play")->SetInteractable(true);
    RunFrames(2);
    EXPECT_TRUE(TutorialsParent::IsTutorialActive());
    // Nobody presses the button; losing its interactable state is enough to end the step.
    ButtonOf("Play")->SetInteractable(false);
    RunFrames(2);
    EXPECT_TRUE(ended) << "a target that turns unpressable ends the step";
}

TEST_F(HighlightActionTest, WithoutATargetTheOverlaysOwnButtonEndsTheStep) {
    // No target and no speech are set, so there is no menu button whose press could end the step.
    const Ref<TutorialActions::HighlightAction> action = New<TutorialActions::HighlightAction>();
    action->OnlyButton = false;
    action->DoNotShowPointer = true;
    bool ended = false;
    Play(*action, ended);
    EXPECT_FALSE(Scenes::FindObject("TutorialArrow"));
    // ButtonOf looks the name up with FindObject, which takes a path as well.
    Click("TutorialInputBlocker/Continue");
    EXPECT_TRUE(ended);
}

}
}
