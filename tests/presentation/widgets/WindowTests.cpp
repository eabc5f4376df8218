/*
 * Tests the windows and overlays that compete for the player's input: modal windows, message
 * boxes, the back key, input blockers and pending windows. The fixture spawns the managers and the
 * back button component first, since the back key is handled there. Tests then open windows or
 * register handlers, send an input and run frames, and check who received it. The order of opening
 * and registering matters throughout, because it decides who is asked first.
 */
#include "core/services/GameManagers.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "presentation/widgets/AndroidBackButton.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/InputBlockerUI.h"
#include "presentation/widgets/InputLockOverlay.h"
#include "presentation/widgets/ModalWindow.h"
#include "presentation/widgets/PendingUI.h"
#include "presentation/widgets/SystemMessageUI.h"
#include "support/EngineTest.h"

namespace game {

namespace {

// Stands in for a screen that can be closed and counts the calls, so tests can tell which handler
// the back key reached.
class Closer final : public Component, public CloseButton::IHandler {
public:
    int Closes = 0;

    void Close() override { ++Closes; }
};

class WindowTest : public EngineTest {
protected:
    WindowTest() { Spawn(R"({ "GameManagers": {}, "AndroidBackButton": {} })"); }

    static Handle<ModalWindow> OpenWindow() {
        return Spawn(R"({ "Rect": "Fill", "Canvas": "Camera", "ModalWindow": {} })")->GetComponent<ModalWindow>();
    }

    // The frames must run after the key events, as input is handled during a frame.
    static void PressEscape() {
        InputFeed::KeyDown(Key::Escape);
        InputFeed::KeyUp(Key::Escape);
        RunFrames(2);
    }
};

}

TEST_F(WindowTest, TheBackKeyRunsTheLatestHandlerOrTheDefault) {
    int defaults = 0;
    AndroidBackButton::DefaultBackButtonAction = [&] { ++defaults; };
    const auto first = New<Closer>();
    const auto second = New<Closer>();
    AndroidBackButton::Register({first.Get(), &Closer::Close});
    AndroidBackButton::Register({second.Get(), &Closer::Close});
    // Registering the first handler again adds a second entry: first, second, first.
    AndroidBackButton::Register({first.Get(), &Closer::Close});
    // Unregistering removes the earliest match. That leaves second, first, so the first handler
    // runs; then second alone, so it runs; then nothing, so the default does.
    for (Closer* leaving : {first.Get(), first.Get(), second.Get()}) {
        AndroidBackButton::Unregister({leaving, &Closer::Close});
        PressEscape();
    }
    EXPECT_EQ(first->Closes, 1);
    EXPECT_EQ(second->Closes, 1);
    EXPECT_EQ(defaults, 1);
}

TEST_F(WindowTest, EscapeRightAfterTheGamepadsBackIsAnEcho) {
    int presses = 0;
    AndroidBackButton::DefaultBackButtonAction = [&] { ++presses; };
    InputFeed::SetGamepadPresent(true);
    InputFeed::SetGamepadButton(GamepadButton::East, true);
    InputFeed::SetGamepadButton(GamepadButton::East, false);
    RunSeconds(0.2f);
    // This Escape comes about 0.2 seconds after the gamepad's button and must not count as another
    // press. The one further down comes later and does count.
    PressEscape();
    EXPECT_EQ(presses, 1);
    RunSeconds(0.2f);
    PressEscape();
    EXPECT_EQ(presses, 2);
}

TEST_F(WindowTest, WindowsStackAndAScreenBesideOneDecidesHowItCloses) {
    const auto lower = OpenWindow();
    const auto upper = OpenWindow();
    EXPECT_EQ(upper->GetComponent<Canvas>()->SortingOrder, 300);
    // Destroyed at once rather than at the end of the frame, so the lower window must be the
    // active one straight away.
    DestroyImmediate(upper->GetSceneObject());
    EXPECT_EQ(ModalWindow::Active(), lower);

    // The window no longer closes itself, so the back key is passed to the close handler on the
    // same object.
    lower->CloseOnBack = false;
    const auto screen = lower->AddComponent<Closer>();
    PressEscape();
    EXPECT_TRUE(lower);
    EXPECT_EQ(screen->Closes, 1);
}

TEST_F(WindowTest, AnOverlayWindowIsReportedAndGivenACamera) {
    const auto window = Spawn(R"({ "Name": "Shop", "Rect": "Fill", "Canvas": {}, "ModalWindow": {} })");
    EXPECT_TRUE(TakeError("Set render mode ScreenSpaceCamera for Shop"));
    EXPECT_EQ(window->GetComponent<Canvas>()->Mode(), CanvasMode::Camera);
}

TEST_F(WindowTest, AMessageBoxTakesTheBackKeyAsNoOrElseAsYes) {
    std::string answers;
    const auto window = OpenWindow();
    const auto notice = SystemMessageUI::Show("Text", "OK", [&] { answers += "ok "; });
    // Opened last, so this box gets the back key first. Its yes button changes the text and leaves
    // it open.
    const auto staying = SystemMessageUI::ShowWithoutCloseOnYesButton(
        "Text", "Copy", "Copied", "Close", [&] { answers += "yes "; }, [&] { answers += "no "; });
    EXPECT_FALSE(notice->NoButton->GetSceneObject().IsActiveSelf());
    staying->YesButton->onClick()();
    RunFrames();
    EXPECT_EQ(staying->YesText->GetText(), "Copied");

    // The first press answers no for the upper box. The second reaches the notice, which has no
    // such button, and so counts as its OK.
    PressEscape();
    PressEscape();
    EXPECT_EQ(answers, "yes no ok ");
    EXPECT_TRUE(window && !notice && !staying);
}

/// A box kept across a scene change lies above the windows that the new scene registers and opens beneath it.
TEST_F(WindowTest, AMessageBoxTakesTheBackKeyBeforeWindowsOpenedBeneathItLater) {
    std::string answers;
    const auto box = SystemMessageUI::Show("Text", "OK", [&] { answers += "ok "; });
    RunFrames();
    const auto window = OpenWindow();
    const auto later = New<Closer>();
    AndroidBackButton::Register({later.Get(), &Closer::Close});
    PressEscape();
    EXPECT_EQ(answers, "ok ");
    EXPECT_FALSE(box);
    EXPECT_TRUE(window);
    EXPECT_EQ(later->Closes, 0);
    // With the box gone, the press goes to the handler registered after the window, and not to the
    // window.
    PressEscape();
    EXPECT_EQ(later->Closes, 1);
}

TEST_F(WindowTest, TheInputBlockerIsCountedAndNeverOwes) {
    // A Hide without a Show must not count below zero. If it did, two Shows and one Hide would
    // give 0 and the screen would be free too early.
    InputBlockerUI::Hide();
    InputBlockerUI::Show();
    InputBlockerUI::Show();
    InputBlockerUI::Hide();
    RunFrames();
    EXPECT_TRUE(EventSystem::IsOverUI({5, 5}));
    InputBlockerUI::Hide();
    EXPECT_FALSE(EventSystem::IsOverUI({5, 5}));
}

TEST_F(WindowTest, ALockOverlayCoversLaterSiblingsAndReportsTaps) {
    const auto screen = Spawn(R"({ "Rect": "Fill", "Canvas": {} })");
    int taps = 0;
    const auto overlay = InputLockOverlay::Create(screen->GetRectTransform(), [&] { ++taps; });
    // A sibling added later lies above the overlay, so locking has to bring the overlay back to
    // the front for it to catch the tap.
    Spawn(R"({ "Rect": "Fill", "Image": {} })", screen->GetTransform());
    for (const bool locked : {false, true}) {
        overlay->SetLocked(locked);
        InputFeed::MouseDown({50, 50});
        InputFeed::MouseUp({50, 50});
        RunFrames(3);
        EXPECT_EQ(taps, locked ? 1 : 0);
    }
}

TEST_F(WindowTest, PendingWindowsWaitInLineAndTwinsAreDropped) {
    const auto first = Spawn(R"({ "Name": "A", "PendingUI": {} })");
    const auto second = Spawn(R"({ "Name": "B", "PendingUI": {} })");
    const auto twin = Spawn(R"({ "Name": "B", "PendingUI": {} })");
    RunFrames();
    // The third object has the same name as one already waiting, so it is destroyed instead of
    // queued.
    EXPECT_FALSE(twin);
    EXPECT_FALSE(second->IsActiveSelf());
    DestroyImmediate(first);
    // No frame is run here: the next window in line must appear as soon as the first is destroyed.
    EXPECT_TRUE(second->IsActiveSelf());
}

}
