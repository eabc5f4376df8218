/*
 * Plays one tutorial highlight step as a coroutine: it finds the target, lays an overlay over the
 * screen, waits for a press and takes the overlay down again. Play fixes the order, and a
 * HighlightSession made for each run carries the found and spawned objects between the helpers, so
 * the step data itself stays unchanged. The blocker has to be spawned first, because the touch
 * filter, the hole controller, the canvas and the fallback button are all looked up on it. An exit
 * before ShowOverlay has put nothing on screen and needs no CleanUp.
 */
#include "meta/tutorials/HighlightAction.h"

#include "battle/runtime/hud/SpeechUI.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "meta/menu/GamepadNavigation.h"
#include "meta/tutorials/TutorialConfig.h"
#include "meta/tutorials/TutorialHighlightController.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/layout/TouchableFilter.h"

#include <algorithm>

namespace game {

DESCRIBE_ENUM(TutorialActions::HighlightAction::PointerTypes, Arrow, Glow);

// The three optional references are the ones the code tests for null before use.
DESCRIBE(TutorialActions::HighlightAction, IEnumeratorPlayAction) {
    FIELD(ShowHint);
    FIELD(Speech).Optional();
    FIELD(OnlyButton);
    FIELD(WaitInteractable);
    FIELD(Target).Optional();
    FIELD(SceneObjectLocator).Optional();
    FIELD(DoNotShowPointer);
    FIELD(DisableInputBlocker);
    FIELD(PointerType);
    FIELD(PointerOffset);
    FIELD(PointerAngle);
    FIELD(PointerScale);
    FIELD(ShowHighlightBack);
    FIELD(CircleHole);
    FIELD(ManualParameters);
    FIELD(HoleOffset);
    FIELD(HoleAddSize);
    FIELD(HoleOverrideSize);
    FIELD(HoleSize);
}

namespace TutorialActions {

/// What one highlight step has put on screen, and whether its button was pressed.
class HighlightSession final : public Object {
public:
    std::vector<Handle<SceneObject>> Highlighted;
    // The located button or the found object's transform; null when the step has no object
    // locator.
    Handle<Component> HoleTarget;
    // The button whose press ends the step: the located one, or else one inside the blocker.
    Handle<Button> MainButton;
    Handle<SceneObject> Blocker;
    Handle<SceneObject> Pointer;
    Handle<SceneObject> SpeechPanel;
    std::vector<Handle<ScrollView>> ScrollViews;
    bool Clicked = false;

    // Button::OnClick belongs to the class and not to one button, so the sender's address is
    // compared. The first match unsubscribes, since one press is enough to end the wait.
    void OnButtonClick(Button& button, PointerEvent&, const Ref<AudioClip>&) {
        if (&button == MainButton.Get()) {
            Clicked = true;
            Button::OnClick.Remove(this, &HighlightSession::OnButtonClick);
        }
    }
};

namespace {

// Dereferences both handles unchecked, so callers test IsValid first.
bool ButtonReady(const UIObjectLocators::LocatedUIButton& located) {
    return located.SceneObject->IsActiveInHierarchy() && located.Button->IsInteractable();
}

}

Ref<TutorialConfig> HighlightAction::Config() {
    return TutorialConfig::Get();
}

Routine HighlightAction::Play() const {
    const Ref<HighlightSession> session = New<HighlightSession>();
    if (OnlyButton) {
        const Ref<UIObjectLocators::LocatedUIButton> located = Target ? Target->Locate() : nullptr;
        if (!UIObjectLocators::LocatedUIButton::IsValid(located)) {
            co_return;
        }
        // The button is located once and then polled, so its validity is tested again after each
        // frame: it may have been destroyed while the routine was suspended. Without
        // WaitInteractable the loop is passed over and FindButton decides at once.
        while (WaitInteractable && !ButtonReady(*located)) {
            co_yield NextFrame;
            if (!UIObjectLocators::LocatedUIButton::IsValid(located)) {
                co_return;
            }
        }
        if (!FindButton(*session, located)) {
            co_return;
        }
    } else if (!FindObject(*session)) {
        co_return;
    }
    // No frame passes between the checks above and this call, so the handles were tested in the
    // same frame that uses them.
    ShowOverlay(*session);
    co_yield WaitForPress(session);
    CleanUp(*session, !DoNotShowPointer);
}

bool HighlightAction::FindButton(HighlightSession& session,
                                 const Ref<UIObjectLocators::LocatedUIButton>& located) const {
    if (!located->Button->IsInteractable()) {
        Log::Error("Located button is not interactible, skipping action: " + located->SceneObject->Name());
        return false;
    }
    session.Highlighted.push_back(located->SceneObject);
    session.HoleTarget = located->Button;
    session.MainButton = located->Button;
    return true;
}

// Without a locator this succeeds and leaves the session empty: the overlay then has no target,
// and its ending depends on the blocker's own button.
bool HighlightAction::FindObject(HighlightSession& session) const {
    if (!SceneObjectLocator) {
        return true;
    }
    const Handle<SceneObject> found = SceneObjectLocator->Locate(true);
    if (!found) {
        Log::Error("Game object not found, skipping action");
        return false;
    }
    session.Highlighted.push_back(found);
    session.HoleTarget = &found->GetTransform();
    return true;
}

void HighlightAction::ShowOverlay(HighlightSession& session) const {
    const Ref<TutorialConfig> config = Config();
    session.Blocker = TutorialConfig::ShowTutorial(config->TutorialInputBlocker);
    FilterTouches(session);
    const Handle<Canvas> canvas = session.Blocker->GetComponent<Canvas>();
    const Handle<TutorialHighlightController> controller = session.Blocker->GetComponent<TutorialHighlightController>();
    if (DisableInputBlocker) {
        canvas->SetTakesInput(false);
    }
    PlaceHole(*controller, session.HoleTarget);
    if (!DoNotShowPointer) {
        session.Pointer = ShowPointer(*config, *controller, canvas->SortingOrder);
    }
    // Must come before the test below, because in object mode it supplies the button to wait for.
    TakeMainButton(session);
    session.Clicked = false;
    if (session.MainButton) {
        Button::OnClick.Add(&session, &HighlightSession::OnButtonClick);
        GamepadNavigation::Guide(&session.MainButton->GetSceneObject(), session.Blocker);
    }
    StopScrolling(session);
    if (ShowHint && Speech && Speech->Actor) {
        ShowSpeech(session, *config, *controller);
    }
}

// Replaces whatever the filter listed with the rects of the highlighted objects. A target without
// a RectTransform is left out, so the list may end up empty.
void HighlightAction::FilterTouches(HighlightSession& session) const {
    const Handle<TouchableFilter> filter = session.Blocker->GetComponentInChildren<TouchableFilter>();
    filter->filterTransform.clear();
    for (const Handle<SceneObject>& highlighted : session.Highlighted) {
        if (const Handle<RectTransform> rect = Cast<RectTransform>(&highlighted->GetTransform())) {
            filter->filterTransform.push_back(rect);
        }
    }
}

// ShowHighlightBack is tested first, so the manual values have no effect on a hidden hole. They
// follow SetHighlightedObject because they adjust the hole it set up. HoleOffset applies in both
// manual modes, while HoleOverrideSize decides whether HoleSize or HoleAddSize is read.
void HighlightAction::PlaceHole(TutorialHighlightController& controller, const Handle<Component>& holeTarget) const {
    if (!ShowHighlightBack) {
        controller.HideHole();
        return;
    }
    controller.SetHighlightedObject(holeTarget, CircleHole);
    if (!ManualParameters) {
        return;
    }
    controller.Move(HoleOffset.X, HoleOffset.Y);
    if (HoleOverrideSize) {
        controller.SetSize(HoleSize.X, HoleSize.Y);
    } else {
        controller.AddSize(HoleAddSize.X, HoleAddSize.Y);
    }
}

Handle<SceneObject> HighlightAction::ShowPointer(const TutorialConfig& config, TutorialHighlightController& controller,
                                                 int blockerOrder) const {
    const Handle<SceneObject> pointer =
        TutorialConfig::ShowTutorial(PointerType == PointerTypes::Glow ? config.TutorialGlow : config.TutorialArrow);
    Transform& transform = pointer->GetTransform();
    // Parented to the hole's position first, so that the local values set next are measured from
    // the hole.
    transform.SetParent(controller.HolePositionRt(), Keep::LocalPlacement);
    transform.SetLocalPosition(Vector3(PointerOffset.X, PointerOffset.Y, 0.0f));
    // The scale replaces the prefab's own, whereas the angle below is added to it: a prefab turned
    // by 90 degrees with a PointerAngle of 45 ends at 135.
    transform.SetLocalScale(Vector3(PointerScale, PointerScale, PointerScale));
    transform.SetLocalEulerAngles(transform.LocalEulerAngles() + Vector3(0.0f, 0.0f, PointerAngle));
    SceneObjectExtensions::UpdateSortingLayer(*pointer, "UI");
    // One above the blocker's canvas, so the pointer is drawn over the overlay: a blocker at 100
    // puts it at 101.
    SceneObjectExtensions::UpdateSortingOrder(*pointer, blockerOrder + 1);
    return pointer;
}

// A located button is kept. Otherwise the blocker's first button is taken, even an inactive one,
// and switched on. Only its own object is activated, so under an inactive parent it still does not
// count as showing.
void HighlightAction::TakeMainButton(HighlightSession& session) {
    if (session.MainButton) {
        return;
    }
    session.MainButton = session.Blocker->GetComponentInChildren<Button>(Inactive::Include);
    if (session.MainButton) {
        session.MainButton->GetSceneObject().SetActive(true);
    }
}

// An enabled scroll view could move the target away from the hole. Each view found is remembered
// so that CleanUp can enable it, and the list lookup keeps a view shared by several objects from
// being recorded twice.
void HighlightAction::StopScrolling(HighlightSession& session) {
    for (const Handle<SceneObject>& highlighted : session.Highlighted) {
        const Handle<ScrollView> scroll = highlighted->GetComponentInParent<ScrollView>();
        if (scroll && std::ranges::find(session.ScrollViews, scroll) == session.ScrollViews.end()) {
            session.ScrollViews.push_back(scroll);
            scroll->SetEnabled(false);
        }
    }
}

void HighlightAction::ShowSpeech(HighlightSession& session, const TutorialConfig& config,
                                 TutorialHighlightController& controller) const {
    // The anchor chooses where the panel is attached; Speech->Position, set further down, is the
    // local offset from there.
    const Handle<SceneObject> panel = Instantiate(config.SpeechUI, controller.GetSpeechPosition(Speech->Anchor));
    const Handle<SpeechUI> speech = panel->GetComponent<SpeechUI>();
    speech->Icon->SetSprite(Speech->Actor->IconUI());
    // An actor without an icon hides the image object instead of leaving it empty.
    speech->Icon->GetSceneObject().SetActive(static_cast<bool>(Speech->Actor->IconUI()));
    speech->Name->SetText(Speech->Actor->HeroName());
    speech->Message->SetText(Localized(Speech->Message));
    panel->GetTransform().SetLocalPosition(Vector3(Speech->Position.X, Speech->Position.Y, 0.0f));
    session.SpeechPanel = panel;
}

// Takes the reference by value, so the coroutine keeps the session alive while suspended. A press,
// a destroyed button or one that stops being interactable is noticed on the next frame, a merely
// hidden one only when the timer runs out. With no main button, or one not showing at the start,
// it returns without waiting.
Routine HighlightAction::WaitForPress(Ref<HighlightSession> session) {
    float checkTimer = WaitBeforeRaycastCheckTime;
    bool visible = session->MainButton && session->MainButton->GetSceneObject().IsActiveInHierarchy();
    while (visible && !session->Clicked && session->MainButton && session->MainButton->IsInteractable()) {
        // Unscaled time keeps the timer running even at a time scale of zero. At 60 frames a
        // second, five seconds make about 300 frames between two looks.
        checkTimer -= engine::Time::UnscaledDelta();
        if (checkTimer <= 0.0f) {
            visible = session->MainButton->GetSceneObject().IsActiveInHierarchy();
            checkTimer = WaitBeforeRaycastCheckTime;
        }
        co_yield NextFrame;
    }
}

// Each handle is tested before use, since what the step spawned or touched may have been destroyed
// while it waited.
void HighlightAction::CleanUp(HighlightSession& session, bool withPointer) {
    if (session.SpeechPanel) {
        Destroy(session.SpeechPanel);
    }
    for (const Handle<ScrollView>& scroll : session.ScrollViews) {
        if (scroll) {
            scroll->SetEnabled(true);
        }
    }
    // A press has already unsubscribed the session; this covers a wait that ended without one.
    Button::OnClick.Remove(&session, &HighlightSession::OnButtonClick);
    if (session.MainButton) {
        GamepadNavigation::EndGuide(&session.MainButton->GetSceneObject());
    }
    if (withPointer && session.Pointer) {
        Destroy(session.Pointer);
    }
    if (session.Blocker) {
        Destroy(session.Blocker);
    }
}

}

}
