/*
 * Checks the popup manager: its stack of open popups, the queue of deferred ones, the lock on that
 * queue, the back key and the events it sends. A queued action runs when no popup is open and the
 * lock is off, and it may show a popup or pass its turn. Destroying a popup takes effect as frames
 * run, so the tests run frames before they look at the result. The manager is reached through
 * static calls, so listeners added by a test are cleared again. Further tests cover popups and
 * widgets that build on it, and the colours for comparing power.
 */
#include "core/components/OnDestroyEvent.h"
#include "core/components/display/ViewHolders.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "meta/gates/FeatureUnlockedUI.h"
#include "meta/menu/HeroDialogUI.h"
#include "meta/menu/InputPopup.h"
#include "meta/menu/RaisePopupsAboveOrderInLayerOffset.h"
#include "meta/menu/ShowIfPopupCount.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/AndroidBackButton.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/CloseButton.h"
#include "support/EngineTest.h"
#include "support/game/MenuInterface.h"

namespace game {

namespace {

/// Closes its popup its own way: it counts, and leaves the popup open.
class CountingCloser final : public Component, public CloseButton::IHandler {
public:
    int Closes = 0;

    // Popup stays open because nothing is destroyed here; closing is left entirely to the handler.
    void Close() override { ++Closes; }
};

/// Counts what the popup manager tells its listeners.
struct EventCounts {
    int Shown = 0;
    int Closed = 0;
    int AllClosed = 0;
    int Refreshes = 0;

    // The events are static and their listeners hold this object's address, so they must go before
    // it does. Clear drops the listeners of others too.
    ~EventCounts() {
        UI::OnPopupShown.Clear();
        UI::OnPopupClosed.Clear();
        UI::OnPopupsClosed.Clear();
        UI::OnRefreshUI.Clear();
    }

    // Kept apart from construction so that a test can open popups first and count only what
    // follows.
    void Listen() {
        UI::OnPopupShown.Add([this] { ++Shown; });
        UI::OnPopupClosed.Add([this] { ++Closed; });
        UI::OnPopupsClosed.Add([this] { ++AllClosed; });
        UI::OnRefreshUI.Add([this] { ++Refreshes; });
    }
};

class PopupManagerTest : public EngineTest {
protected:
    PopupManagerTest() { SpawnMenuInterface(); }

    // The name is pasted into the JSON as it is, so it must not contain quotes or backslashes.
    static Handle<SceneObject> PlainPopup(std::string_view name) {
        return Templates::Parse(std::string(R"({ "Rect": "Fill", "Name": ")") + std::string(name) + R"(" })");
    }

    // The template is parsed at once, but the popup is made only when the queue runs the action.
    static UI::PopupAction Showing(Handle<SceneObject> popupTemplate) {
        return [popupTemplate] { return UI::ShowPopup(popupTemplate); };
    }

    // The empty handle tells the queue that nothing was shown. The counter is held by reference
    // and must outlive the queued action.
    static UI::PopupAction ShowingNothing(int& runs) {
        return [&runs]() -> Handle<SceneObject> {
            ++runs;
            return {};
        };
    }

    static void PressBack() {
        InputFeed::KeyDown(Key::Escape);
        InputFeed::KeyUp(Key::Escape);
        RunFrames(2);
    }
};

}

TEST_F(PopupManagerTest, ADeferredPopupWaitsForTheOpenOneAndTheLockAndTheQueueRunsInOrder) {
    const Handle<SceneObject> open = UI::ShowPopup(PlainPopup("Open"));
    ASSERT_TRUE(UI::RegisterPopupAction(Showing(PlainPopup("First"))));
    ASSERT_TRUE(UI::RegisterPopupAction(Showing(PlainPopup("Second"))));
    EXPECT_EQ(UI::GetLastPopupName(), "Open");

    // Locked before the open popup goes, otherwise its closing would start the first queued
    // action.
    UI::LockShowPopups();
    Destroy(open);
    RunFrames();
    EXPECT_EQ(UI::PopupsCount(), 0) << "the lock holds the queue back";

    // Unlocking runs the queue at once, with no frame in between. First is now open and holds
    // Second back until it is destroyed in turn.
    UI::UnlockShowPopups();
    EXPECT_EQ(UI::GetLastPopupName(), "First");
    Destroy(UI::ActivePopup());
    RunFrames();
    EXPECT_EQ(UI::GetLastPopupName(), "Second");
    EXPECT_EQ(UI::PopupsCount(), 1);
}

TEST_F(PopupManagerTest, AClosedPopupIsAnnouncedAndTheOnesBelowRedraw) {
    EventCounts counts;
    counts.Listen();
    UI::ShowPopup(PlainPopup("Lower"));
    const Handle<SceneObject> upper = UI::ShowPopup(PlainPopup("Upper"));
    EXPECT_EQ(counts.Shown, 2);
    // One close with a popup left below gives a refresh but no OnPopupsClosed; that event waits
    // for the stack to be empty.
    Destroy(upper);
    RunFrames();
    EXPECT_EQ(counts.Closed, 1);
    EXPECT_EQ(counts.Refreshes, 1) << "a popup is still open, so only the views redraw";
    EXPECT_EQ(counts.AllClosed, 0);

    Destroy(UI::ActivePopup());
    RunFrames();
    EXPECT_EQ(counts.Closed, 2);
    EXPECT_EQ(counts.AllClosed, 1) << "the last one closed";
}

TEST_F(PopupManagerTest, IfFirstIsRefusedByAnyQueuedActionButNotByOpenPopups) {
    UI::LockShowPopups();
    // The lock holds back queued actions only; a direct ShowPopup still opens.
    UI::ShowPopup(PlainPopup("Open"));
    // The flag asks to register only if nothing is queued yet. Queued gets in beside the open
    // popup, Refused then finds it waiting. An empty action is turned down even without the flag.
    EXPECT_TRUE(UI::RegisterPopupAction(Showing(PlainPopup("Queued")), true));
    EXPECT_FALSE(UI::RegisterPopupAction(Showing(PlainPopup("Refused")), true));
    EXPECT_FALSE(UI::RegisterPopupAction({}));
}

TEST_F(PopupManagerTest, ActionsThatShowNothingPassTheirTurnAtOnce) {
    EventCounts counts;
    counts.Listen();
    int runs = 0;
    UI::LockShowPopups();
    UI::RegisterPopupAction(ShowingNothing(runs));
    UI::RegisterPopupAction(ShowingNothing(runs));
    UI::RegisterPopupAction(Showing(PlainPopup("Third")));
    // One unlock runs all three actions. Since Third ends up open, the passes that showed nothing
    // do not report all popups closed.
    UI::UnlockShowPopups();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(UI::GetLastPopupName(), "Third");
    EXPECT_EQ(counts.AllClosed, 0);
}

TEST_F(PopupManagerTest, EveryPassOfAQueueThatShowsNothingEndsInARefresh) {
    EventCounts counts;
    counts.Listen();
    int runs = 0;
    UI::LockShowPopups();
    for (int index = 0; index < 3; ++index) {
        UI::RegisterPopupAction(ShowingNothing(runs));
    }
    UI::UnlockShowPopups();
    EXPECT_EQ(runs, 3);
    // Each of the three empty actions starts another pass, and the fourth finds the queue empty.
    // As each pass ends with no popup open, each one sends both events: 3 + 1 = 4.
    EXPECT_EQ(counts.AllClosed, 4) << "four nested passes, each with nothing open";
    EXPECT_EQ(counts.Refreshes, 4);
}

TEST_F(PopupManagerTest, TheBackKeyClosesTheLatestPopupAndACloseHandlerDecidesHow) {
    const Handle<SceneObject> lower = UI::ShowPopup(PlainPopup("Lower"));
    const Handle<SceneObject> upper = UI::ShowPopup(PlainPopup("Upper"));
    // The handler is added after the popup was shown, so it has to be looked up when the key is
    // pressed.
    const Handle<CountingCloser> closer = upper->AddComponent<CountingCloser>();
    PressBack();
    EXPECT_EQ(closer->Closes, 1);
    EXPECT_TRUE(upper) << "its handler keeps it open";

    Destroy(upper);
    RunFrames();
    // Lower has no close handler of its own, so the back key simply destroys it.
    PressBack();
    EXPECT_FALSE(lower);
    EXPECT_EQ(UI::PopupsCount(), 0);
}

TEST_F(PopupManagerTest, AModalWindowAnswersTheBackKeyItself) {
    int defaults = 0;
    AndroidBackButton::DefaultBackButtonAction = [&] { ++defaults; };
    const auto modal =
        Templates::Parse(R"({ "Rect": "Fill", "Canvas": {}, "ModalWindow": { "ForceScreenSpaceOverlay": true } })");
    const Handle<SceneObject> popup = UI::ShowPopup(modal);
    PressBack();
    EXPECT_FALSE(popup);
    // With the popup gone, this press must reach the default action. A handler still registered
    // for the closed modal would swallow it and leave the count at 0.
    PressBack();
    EXPECT_EQ(defaults, 1) << "no handler of the popup manager was left behind";
}

TEST_F(PopupManagerTest, DestroyingAllLeavesAPopupShownInTheSameFrameAsTheOnlyOne) {
    EventCounts counts;
    UI::ShowPopup(PlainPopup("Old"));
    UI::ShowPopup(PlainPopup("Older"));
    counts.Listen();
    // The old popups are dropped from the stack at once, before their objects are gone. Their
    // later destruction must neither remove Fresh nor be announced as closes.
    UI::DestroyAllPopups();
    const Handle<SceneObject> fresh = UI::ShowPopup(PlainPopup("Fresh"));
    RunFrames();
    EXPECT_EQ(UI::PopupsCount(), 1);
    EXPECT_EQ(UI::ActivePopup(), fresh);
    EXPECT_EQ(counts.Closed, 0);
}

TEST_F(PopupManagerTest, TheMainMenuKeepsAndLocksTheQueueAndABattleDiscardsIt) {
    int runs = 0;
    UI::LockShowPopups();
    UI::RegisterPopupAction(ShowingNothing(runs));
    UI::UnlockShowPopups();
    EXPECT_EQ(runs, 1);

    const Handle<SceneObject> open = UI::ShowPopup(PlainPopup("Open"));
    UI::RegisterPopupAction(ShowingNothing(runs));
    // Entering the main menu switches the lock on and keeps the queue, so the waiting action runs
    // only at the unlock below.
    UI::OnOpenMainMenu();
    EXPECT_TRUE(UI::ShowPopupsLocked());
    Destroy(open);
    RunFrames();
    EXPECT_EQ(runs, 1) << "locked on the way into the main menu";
    UI::UnlockShowPopups();
    EXPECT_EQ(runs, 2) << "kept across the change";

    UI::LockShowPopups();
    UI::RegisterPopupAction(ShowingNothing(runs));
    // Starting a battle empties the queue: the unlock finds nothing to run and the count stays at
    // 2.
    UI::OnStartBattle();
    UI::UnlockShowPopups();
    EXPECT_EQ(runs, 2);
}

TEST_F(PopupManagerTest, AMissingTemplateIsLoggedAndAGoneTopPopupHasNoName) {
    EXPECT_FALSE(UI::ShowPopup(Handle<SceneObject>()));
    EXPECT_TRUE(TakeError("ShowPopup was given no template"));

    const Handle<SceneObject> popup = UI::ShowPopup(PlainPopup("Gone"));
    // The manager hears of a closed popup through this event. With its listeners cleared, the
    // entry stays on the stack with a dead handle, which must read as an empty name.
    popup->GetComponent<OnDestroyEvent>()->OnDestroyed.Clear();
    DestroyImmediate(popup);
    EXPECT_EQ(UI::PopupsCount(), 1) << "destroyed unannounced, it waits to be pruned";
    EXPECT_EQ(UI::GetLastPopupName(), "");
}

TEST_F(PopupManagerTest, AGlobalMessageIsNoPopup) {
    EventCounts counts;
    counts.Listen();
    const Handle<TextUI> message = UI::ShowGlobalMessage("Reach level 3");
    EXPECT_EQ(UI::PopupsCount(), 0);
    EXPECT_EQ(counts.Shown, 0);
    // The message hangs directly below the interface's own transform, outside the popup stack.
    EXPECT_EQ(&message->GetTransform().Parent()->GetSceneObject(), &UI::Transform->GetSceneObject());
}

TEST_F(PopupManagerTest, AFeatureUnlockedPopupWaitsInTheQueueWithItsOwnText) {
    Localization::LoadAtOnce();
    UI::LockShowPopups();
    // Goes through the queue like other deferred popups, so the lock keeps it from showing.
    UI::TryShowUnlockedUI(nullptr, "The pets are here", {});
    EXPECT_EQ(UI::PopupsCount(), 0) << "queued, not shown";

    UI::UnlockShowPopups();
    ASSERT_EQ(UI::PopupsCount(), 1);
    const Handle<FeatureUnlockedUI> popup = UI::ActivePopup()->GetComponent<FeatureUnlockedUI>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Caption->GetText(), "The pets are here");
    EXPECT_FALSE(popup->Icon->GetSceneObject().IsActiveSelf()) << "no icon was given";
}

TEST_F(PopupManagerTest, ATargetShowsByTheNumberOfOpenPopups) {
    // Count 0 keeps the target on while no popup is open, so a single popup is enough to switch
    // the badge off.
    const auto watcher = SpawnWith<ShowIfPopupCount>(R"({ "ShowIfPopupCount": { "Count": 0, "Target": "Badge" },
        "Children": [{ "Name": "Badge" }] })");
    const Handle<SceneObject> badge = Scenes::FindObject("Badge");
    const Handle<SceneObject> popup = UI::ShowPopup(PlainPopup("Open"));
    EXPECT_FALSE(badge->IsActiveSelf());
    Destroy(popup);
    RunFrames();
    EXPECT_TRUE(Scenes::FindObject("Badge"));
    EXPECT_TRUE(watcher);
}

TEST_F(PopupManagerTest, APopupIsLiftedAboveARaisedCanvasUnlessItSortsHigherAlready) {
    Spawn(R"({ "Rect": "Fill", "Canvas": { "SortingOrder": 10 }, "RaisePopupsAboveOrderInLayerOffset": {} })");
    const auto plain = UI::ShowPopup(Templates::Parse(R"({ "Rect": "Fill", "Canvas": {} })"));
    const auto high = UI::ShowPopup(Templates::Parse(R"({ "Rect": "Fill", "Canvas": { "SortingOrder": 30 } })"));
    // A popup at the default order is lifted to 10 + 1 = 11 and has to override sorting for that
    // to count. The other one at 30 is above 11 already and keeps its order.
    EXPECT_EQ(plain->GetComponent<Canvas>()->SortingOrder, 11);
    EXPECT_TRUE(plain->GetComponent<Canvas>()->OverridesSorting());
    EXPECT_EQ(high->GetComponent<Canvas>()->SortingOrder, 30);
}

TEST_F(PopupManagerTest, APromptGivesItsTextOnConfirmAndNoneOnClose) {
    Localization::LoadAtOnce();
    std::vector<std::optional<std::string>> answers;
    const auto answer = [&](const std::optional<std::string>& text) { answers.push_back(text); };
    const Handle<InputPopup> typed = InputPopup::Show("Name", "Ann", answer);
    // No description was passed, so its label is switched off instead of standing empty.
    EXPECT_FALSE(typed->Description->GetSceneObject().IsActiveSelf());
    typed->Input->SetText("Annabel");
    // The first pair of brackets fetches the click event, the second fires it as a press would.
    typed->ConfirmButton->onClick()();
    RunFrames();
    InputPopup::Show("Name", "Ann", answer, "Three letters or more")->Close();
    RunFrames();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], "Annabel");
    // nullopt tells a closed prompt from one confirmed with an empty text.
    EXPECT_EQ(answers[1], std::nullopt);
    EXPECT_EQ(UI::PopupsCount(), 0);
}

TEST_F(PopupManagerTest, AHeroSaysALineATapAndGoesOnlyOnceTheLastOneMayBeDismissed) {
    Localization::LoadAtOnce();
    int hidden = 0;
    HeroDialogUI::Show({{nullptr, "common.ok"}, {nullptr, "common.yes"}, {nullptr, "common.no"}}, [&] { ++hidden; });
    const Handle<HeroDialogUI> dialog = HeroDialogUI::Instance;
    EXPECT_EQ(dialog->HeroText->GetText(), "OK");
    // The two taps lead from the first line to the third and need no permission; only leaving the
    // last line does.
    dialog->Hide();
    dialog->Hide();
    EXPECT_EQ(dialog->HeroText->GetText(), "No");
    dialog->Hide();
    EXPECT_TRUE(dialog->GetSceneObject().IsActiveSelf()) << "a tap before the line may go is ignored";
    dialog->AllowHide();
    // This tap is accepted and uses up the permission, so CanHide is false again while the dialog
    // leaves.
    dialog->Hide();
    EXPECT_FALSE(dialog->CanHide);
    // DoHide finishes the leaving. Called twice, it must still run the hidden action only once.
    dialog->DoHide();
    dialog->DoHide();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(dialog->GetSceneObject().IsActiveSelf());
}

TEST(PowerTextColorsTest, ThePlayerMustLeadByTheThresholdToReadAsNormal) {
    const VisualConfig::PowerTextColors colors;
    struct Case {
        float Mine, Enemy, PerLevel;
        Color Expected;
    };
    // At 5 per level the margin is 25. A lead of 25 reads as normal and one of 10 as a warning;
    // trailing by 25 is still a warning, by 30 danger. With zero or less per level there is no
    // margin to measure, so even 50 against 500 stays normal.
    const Case cases[] = {
        {100, 90, 5, colors.Warning},  {100, 120, 5, colors.Warning}, {100, 130, 5, colors.Danger},
        {100, 75, 5, colors.Normal},   {100, 125, 5, colors.Warning}, {50, 500, 0, colors.Normal},
        {100, 100, -1, colors.Normal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colors.GetColor(c.Mine, c.Enemy, c.PerLevel), c.Expected) << c.Mine << " against " << c.Enemy;
    }
}

}
