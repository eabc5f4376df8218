#include "meta/shouts/HeroShoutController.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/shouts/HeroShoutBubbleView.h"
#include "meta/shouts/HeroShoutsComponent.h"
#include "meta/shouts/HeroSingleShoutConfig.h"
#include "meta/tutorials/TutorialsParent.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(HeroShoutController::PositionSettings) {
    FIELD(IsBottomTooltip).Optional();
    FIELD(HeroOffset).Optional();
    FIELD(SpeechAnchor).Optional();
    FIELD(SpeechPosition).Optional();
    FIELD(ArrowAnchor).Optional();
    FIELD(ArrowPosition).Optional();
}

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
    OriginalScale = Bubble->GetTransform().LocalScale();
    Bubble->GetSceneObject().SetActive(false);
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
    const PositionSettings& settings = SettingsAt(GetTransform().Position());
    auto& bubble = static_cast<RectTransform&>(Bubble->GetTransform());
    bubble.SetAnchoredPosition(settings.HeroOffset);
    Bubble->SpeechTransform->SetPivot(settings.SpeechAnchor);
    Bubble->SpeechTransform->SetAnchoredPosition(settings.SpeechPosition);
    Bubble->ArrowTopTransform->GetSceneObject().SetActive(settings.IsBottomTooltip);
    Bubble->ArrowBottomTransform->GetSceneObject().SetActive(!settings.IsBottomTooltip);
    SetArrowTransform(*Bubble->ArrowTopTransform, settings);
    SetArrowTransform(*Bubble->ArrowBottomTransform, settings);
}

const HeroShoutController::PositionSettings& HeroShoutController::SettingsAt(Vector3 position) const {
    const bool left = position.X <= LeftPosition;
    const bool right = !left && position.X >= RightPosition;
    if (position.Y >= TopPosition) {
        return left ? LTSettings : right ? RTSettings : MTSettings;
    }
    return left ? LBSettings : right ? RBSettings : MBSettings;
}

void HeroShoutController::SetArrowTransform(RectTransform& arrow, const PositionSettings& settings) {
    arrow.SetPivot(settings.ArrowAnchor);
    arrow.SetAnchors(settings.ArrowAnchor, settings.ArrowAnchor);
    arrow.SetAnchoredPosition(settings.ArrowPosition);
}

void HeroShoutController::EachFixedStep() {
    RemainTime -= Time::FixedStep;
    if (IsShown) {
        if (RemainTime <= 0.0f || IsScreenCovered()) {
            HideBubble();
        }
        return;
    }
    if (RemainTime <= 0.0f) {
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
    if (now < LastSeenTimestamp + Profile().HeroShouts().Config()->ShowInterval) {
        return;
    }
    LastSeenTimestamp = now;
    HeroShoutsComponent& shouts = Profile().HeroShouts();
    const Ref<HeroSingleShoutConfig> shout = shouts.GetRandomShout();
    shouts.MarkMomentShown();
    if (shout) {
        ShowBubble(*shout);
    }
}

void HeroShoutController::ShowBubble(const HeroSingleShoutConfig& shout) {
    Bubble->ResetAll();
    Bubble->GoToButton->onClick().Add(this, &HeroShoutController::HideBubble);
    shout.SetTo(*Bubble);
    RemainTime = Profile().HeroShouts().Config()->ShowTime;
    Bubble->GetTransform().SetLocalScale(Vector3::Zero);
    Bubble->GetSceneObject().SetActive(true);
    IsShown = true;
    Tweens::Scale(Handle<Transform>(&Bubble->GetTransform()), OriginalScale, ShowAnimationTime)
        ->SetEase(Ease::OutBounce);
}

void HeroShoutController::HideBubble() {
    IsShown = false;
    LastSeenTimestamp = TimeComponent::Timestamp();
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

}
