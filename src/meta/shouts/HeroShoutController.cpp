/*
 * Runs the life of the hero's bubble: wait, draw a shout, fill the view, place it, grow it in,
 * then shrink it away. EachFixedStep drives this through RemainTime and IsShown, while
 * LastSeenTimestamp spaces the attempts. Placement starts from one of six authored settings,
 * picked by the hero's position, and is corrected by measuring the laid-out box against the
 * buttons on the screen. Measuring needs an active bubble at full scale, so ShowBubble must keep
 * its order of steps.
 */
#include "meta/shouts/HeroShoutController.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Layout.h"
#include "meta/menu/SideColumnLayout.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/shouts/HeroShoutBubbleView.h"
#include "meta/shouts/HeroShoutsComponent.h"
#include "meta/shouts/HeroSingleShoutConfig.h"
#include "meta/tutorials/TutorialsParent.h"
#include "presentation/widgets/BubbleKeepOut.h"
#include "presentation/widgets/Button.h"

#include <algorithm>
#include <optional>

namespace game {

DESCRIBE(HeroShoutController::PositionSettings) {
    FIELD(IsBottomTooltip).Optional();
    FIELD(HeroOffset).Optional();
    FIELD(SpeechAnchor).Optional();
    FIELD(SpeechPosition).Optional();
    FIELD(ArrowAnchor).Optional();
    FIELD(ArrowPosition).Optional();
}

// Bubble is the one field that must be given. The running state, such as RemainTime and IsShown,
// is left out of the description.
DESCRIBE(HeroShoutController, Component) {
    FIELD(Bubble);
    FIELD(ShowAnimationTime).Optional();
    FIELD(HideAnimationTime).Optional();
    FIELD(LTSettings).Optional();
    FIELD(MTSettings).Optional();
    FIELD(RTSettings).Optional();
    FIELD(LBSettings).Optional();
    FIELD(MBSettings).Optional();
    FIELD(RBSettings).Optional();
    FIELD(TopPosition).Optional();
    FIELD(LeftPosition).Optional();
    FIELD(RightPosition).Optional();
}

void HeroShoutController::WhenCreated() {
    // Kept before any animation runs, since both showing and hiding overwrite the bubble's scale.
    OriginalScale = Bubble->GetTransform().LocalScale();
    Bubble->GetSceneObject().SetActive(false);
    // Without a profile or a config the pause is zero, and TryShow is then tried from the first
    // step on.
    RemainTime =
        HasProfile() && Profile().HeroShouts().Config() ? Profile().HeroShouts().Config()->PauseBeforeFirstShout : 0.0f;
}

void HeroShoutController::WhenStarted() {
    RefreshPosition();
}

void HeroShoutController::WhenDisabled() {
    if (IsShown) {
        HideBubbleImmediate();
    }
}

void HeroShoutController::RefreshPosition() {
    ApplySettings(SettingsAt(GetTransform().Position()));
}

void HeroShoutController::ApplySettings(const PositionSettings& settings) {
    auto& bubble = static_cast<RectTransform&>(Bubble->GetTransform());
    bubble.SetAnchoredPosition(settings.HeroOffset);
    Bubble->SpeechTransform->SetPivot(settings.SpeechAnchor);
    Bubble->SpeechTransform->SetAnchoredPosition(settings.SpeechPosition);
    // A bubble below the hero points up at it, so it shows the top arrow; one above shows the
    // bottom arrow.
    Bubble->ArrowTopTransform->GetSceneObject().SetActive(settings.IsBottomTooltip);
    Bubble->ArrowBottomTransform->GetSceneObject().SetActive(!settings.IsBottomTooltip);
    // Both arrows get the same place, though one of them is hidden.
    SetArrowTransform(*Bubble->ArrowTopTransform, settings);
    SetArrowTransform(*Bubble->ArrowBottomTransform, settings);
}

const HeroShoutController::PositionSettings& HeroShoutController::SettingsAt(Vector3 position) const {
    // A hero at TopPosition or higher has the bubble below it, any lower one above it.
    return position.Y >= TopPosition ? SettingsBelowHero(position) : SettingsAboveHero(position);
}

const HeroShoutController::PositionSettings& HeroShoutController::SettingsAboveHero(Vector3 position) const {
    // The left bound is tested first and both are inclusive. With bounds -2 and 2, a hero at -2
    // takes the left settings, at 0 the middle ones and at 2 the right ones.
    const bool left = position.X <= LeftPosition;
    const bool right = !left && position.X >= RightPosition;
    return left ? LBSettings : right ? RBSettings : MBSettings;
}

const HeroShoutController::PositionSettings& HeroShoutController::SettingsBelowHero(Vector3 position) const {
    const bool left = position.X <= LeftPosition;
    const bool right = !left && position.X >= RightPosition;
    return left ? LTSettings : right ? RTSettings : MTSettings;
}

void HeroShoutController::SetArrowTransform(RectTransform& arrow, const PositionSettings& settings) {
    arrow.SetPivot(settings.ArrowAnchor);
    // Equal minimum and maximum anchors tie the arrow to a single point of its parent.
    arrow.SetAnchors(settings.ArrowAnchor, settings.ArrowAnchor);
    arrow.SetAnchoredPosition(settings.ArrowPosition);
}

void HeroShoutController::EachFixedStep() {
    // One timer serves two uses: the pause before the first shout while hidden, and the time left
    // on the screen while shown.
    RemainTime -= Time::FixedStep;
    if (IsShown) {
        if (RemainTime <= 0.0f || IsScreenCovered()) {
            HideBubble();
        }
        return;
    }
    if (RemainTime <= 0.0f) {
        // After a timed-out bubble the timer stays at or below zero, so this runs on every step
        // and the timestamp in TryShow does the spacing. A bubble hidden early leaves its
        // remaining time to run down first.
        TryShow();
    }
}

bool HeroShoutController::IsScreenCovered() {
    return UI::PopupsCount() > 0 || TutorialsParent::IsTutorialActive();
}

void HeroShoutController::TryShow() {
    if (IsShown || IsScreenCovered() || !HasProfile() || !Profile().HeroShouts().Config()) {
        return;
    }
    const int now = TimeComponent::Timestamp();
    // With a last timestamp of 100 and an interval of 30, an attempt at 129 is turned away and one
    // at 130 goes on.
    if (now < LastSeenTimestamp + Profile().HeroShouts().Config()->ShowInterval) {
        return;
    }
    // Set before the draw, so an attempt that finds no shout also waits a full interval instead of
    // drawing again on the next step.
    LastSeenTimestamp = now;
    HeroShoutsComponent& shouts = Profile().HeroShouts();
    const Ref<HeroSingleShoutConfig> shout = shouts.GetRandomShout();
    // Must follow the draw, which picks by the current moment.
    shouts.MarkMomentShown();
    if (shout) {
        ShowBubble(*shout);
    }
}

void HeroShoutController::ShowBubble(const HeroSingleShoutConfig& shout) {
    // Has to come first: it clears the button's listeners, including the one added next.
    Bubble->ResetAll();
    // A click hides the bubble as well as doing what the shout's own setter adds.
    Bubble->GoToButton->onClick().Add(this, &HeroShoutController::HideBubble);
    shout.SetTo(*Bubble);
    // The time counts from now, so it includes the grow-in animation.
    RemainTime = Profile().HeroShouts().Config()->ShowTime;
    // Measured at its full size, before it grows in.
    Bubble->GetTransform().SetLocalScale(OriginalScale);
    Bubble->GetSceneObject().SetActive(true);
    PlaceClearOfButtons();
    // Shrunk only after placing: at zero scale the measured width would be zero and the placement
    // would stop early.
    Bubble->GetTransform().SetLocalScale(Vector3::Zero);
    IsShown = true;
    Tweens::Scale(Handle<Transform>(&Bubble->GetTransform()), OriginalScale, ShowAnimationTime)
        ->SetEase(Ease::OutBounce);
}

void HeroShoutController::HideBubble() {
    // Cleared at once, not when the animation ends, so the next fixed step does not start hiding
    // again.
    IsShown = false;
    // The interval to the next shout is counted from the hiding, not from the showing.
    LastSeenTimestamp = TimeComponent::Timestamp();
    // The callback holds its own handle instead of the controller, and tests it because the bubble
    // may be gone by the time the animation ends.
    const Handle<HeroShoutBubbleView> bubble = Bubble;
    Tweens::Scale(Handle<Transform>(&Bubble->GetTransform()), Vector3::Zero, HideAnimationTime)
        ->SetEase(Ease::OutSine)
        ->OnComplete([bubble] {
            if (bubble) {
                bubble->GetSceneObject().SetActive(false);
            }
        });
}

void HeroShoutController::HideBubbleImmediate() {
    IsShown = false;
    LastSeenTimestamp = TimeComponent::Timestamp();
    Bubble->GetTransform().SetLocalScale(Vector3::Zero);
    Bubble->GetSceneObject().SetActive(false);
}

// --- Clear of the buttons ------------------------------------------------------------------------------------------

void HeroShoutController::PlaceClearOfButtons() {
    // This call may leave the trial settings for above the hero applied, so the chosen ones are
    // applied again below.
    const PositionSettings& settings = SettingsClearOfTheTop();
    // From the authored place each time: the columns change as the week's events and offers come and go.
    ApplySettings(settings);
    engine::Layout::Rebuild(Bubble->GetSceneObject());
    RectTransform& speech = *Bubble->SpeechTransform;
    const std::optional<Rect> box = engine::CanvasSpace::ScreenRect(speech);
    // The width is a divisor further down, so an empty box must not get past this point.
    if (!box || box->Width <= 0.0f) {
        return;
    }
    const float shift = ShiftBetween(*box, SideColumnButtons(), engine::Screen::Size().X, ColumnMargin);
    if (shift == 0.0f) {
        return;
    }
    // The box is seen upright, so its local width stands to its width on the screen as its shift does.
    const float width = speech.Size().X;
    // For example, a box 400 units wide that covers 200 pixels turns a shift of 30 pixels into 60
    // units.
    const float localShift = shift * width / box->Width;
    speech.SetAnchoredPosition(settings.SpeechPosition + Vector2{localShift, 0.0f});
    // The arrows move back by as much, as far as the box's rounded corners allow.
    const float authored = settings.ArrowAnchor.X * width + settings.ArrowPosition.X;
    // With width 400 and an arrow authored at 200, a shift of 60 gives 140, within 60 to 340; a
    // shift of 300 would give -100 and is held at 60. The inner max keeps the upper bound from
    // falling below the lower one when the box is narrower than two insets.
    const float arrow = std::clamp(authored - localShift, ArrowInset, std::max(ArrowInset, width - ArrowInset));
    const Vector2 arrowPosition{settings.ArrowPosition.X + arrow - authored, settings.ArrowPosition.Y};
    Bubble->ArrowTopTransform->SetAnchoredPosition(arrowPosition);
    Bubble->ArrowBottomTransform->SetAnchoredPosition(arrowPosition);
}

const HeroShoutController::PositionSettings& HeroShoutController::SettingsClearOfTheTop() {
    const Vector3 position = GetTransform().Position();
    const PositionSettings& settings = SettingsAt(position);
    if (settings.IsBottomTooltip) {
        return settings;
    }
    // A trial placement, since the box has to be laid out above the hero before it can be measured
    // there.
    ApplySettings(settings);
    engine::Layout::Rebuild(Bubble->GetSceneObject());
    const std::optional<Rect> box = engine::CanvasSpace::ScreenRect(*Bubble->SpeechTransform);
    if (!box || box->Width <= 0.0f) {
        return settings;
    }
    // A box over the hero that would reach the top bar or the row of buttons under it opens below the hero instead.
    const std::vector<Rect> ceilings = BubbleKeepOut::ScreenRects(true);
    // Just the sign is used: a negative shift means the box would have to move down to clear the
    // ceilings.
    const float down = BubbleKeepOut::ShiftBelow(*box, ceilings, engine::Screen::Size().Y, ColumnMargin);
    return down < 0.0f ? SettingsBelowHero(position) : settings;
}

std::vector<Rect> HeroShoutController::SideColumnButtons() {
    std::vector<Rect> buttons;
    for (const Handle<SideColumnLayout>& column : engine::Scenes::FindComponents<SideColumnLayout>()) {
        for (const engine::Transform* member : column->GetTransform().Children()) {
            if (!ShowsSomething(*member)) {
                continue;
            }
            if (const std::optional<Rect> rect = engine::CanvasSpace::VisibleRect(*member)) {
                buttons.push_back(*rect);
            }
        }
    }
    return buttons;
}

bool HeroShoutController::ShowsSomething(const engine::Transform& member) {
    if (!member.GetSceneObject().IsActiveInHierarchy()) {
        return false;
    }
    // A button that waits for its feature keeps its place in the column but hides what it holds.
    const auto children = member.Children();
    // A member without children counts as showing itself. For the others the child's own flag is
    // enough, because the member is already known to be active in the hierarchy.
    return children.empty() || std::any_of(children.begin(), children.end(), [](const engine::Transform* child) {
               return child->GetSceneObject().IsActiveSelf();
           });
}

float HeroShoutController::ShiftBetween(const Rect& box, const std::vector<Rect>& buttons, float screenWidth,
                                        float margin) {
    float left = margin;
    float right = screenWidth - margin;
    for (const Rect& button : buttons) {
        // The box's height range is widened by the margin: for a box from 100 to 200 and a margin
        // of 16, a button starting at 210 counts, one starting at 216 does not.
        const bool atItsHeight = button.Y < box.YMax() + margin && button.YMax() > box.Y - margin;
        if (!atItsHeight) {
            continue;
        }
        // The button's half of the screen decides its side, not its position relative to the box.
        if (button.Center().X < screenWidth / 2.0f) {
            left = std::max(left, button.XMax() + margin);
        } else {
            right = std::min(right, button.X - margin);
        }
    }
    // With left 316 and right 684 the room is 368. A box 400 wide with its centre at 450 then
    // moves by 50, to the middle at 500.
    if (right - left < box.Width) {
        return (left + right) / 2.0f - box.Center().X;
    }
    // In the same room, a box 300 wide starting at 250 moves right by 66, and one ending at 800
    // moves left by 116.
    if (box.X < left) {
        return left - box.X;
    }
    if (box.XMax() > right) {
        return right - box.XMax();
    }
    return 0.0f;
}

}
