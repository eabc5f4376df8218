/*
 * Switches the parts of an ore's label on and off and moves its progress bar. Each change first
 * sets the bar, lock, level or time, then UpdateLabelBack derives the backing from them, and
 * UpdateCanvas derives the canvas from the backing and the time. Progress takes another path:
 * callers only set TargetProgress, and EachFrame moves the fill towards it.
 */
#include "modes/mining/idle_miner/IdleMinerElementUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

DESCRIBE(IdleMinerElementUI, Component) {
    FIELD(Canvas);
    FIELD(LevelBackRoot);
    FIELD(LevelText);
    FIELD(LockIcon);
    FIELD(ProgressBarRoot);
    FIELD(ProgressBarFill);
    FIELD(ProgressLerpSpeed);
    FIELD(TimeRoot);
    FIELD(TimeText);
}

namespace {

bool IsShown(const Handle<SceneObject>& object) {
    return object && object->IsActiveSelf();
}

void Show(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// The tolerance grows with the larger value and has a tiny floor, so that two zeros still count as
// equal under the strict comparison.
bool ApproximatelyEqual(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::min());
    return std::fabs(a - b) < tolerance;
}

}

void IdleMinerElementUI::WhenCreated() {
    Show(ProgressBarRoot, false);
    Show(TimeRoot, false);
    UpdateLabelBack();
    UpdateCanvas();
}

void IdleMinerElementUI::EachFrame() {
    if (ApproximatelyEqual(CurrentProgressDisplay, TargetProgress)) {
        return;
    }
    const float step = ProgressLerpSpeed * Time::Delta();
    const float gap = TargetProgress - CurrentProgressDisplay;
    // The last step lands exactly on the target, so the bar cannot swing around it. At speed 5 and
    // a frame of 0.02 s the step is 0.1: 0.3 goes to 0.4 on the way to 1, while 0.95 goes straight
    // to 1.
    CurrentProgressDisplay =
        std::fabs(gap) <= step ? TargetProgress : CurrentProgressDisplay + std::copysign(step, gap);
    if (ProgressBarFill) {
        ProgressBarFill->SetFillAmount(CurrentProgressDisplay);
    }
}

void IdleMinerElementUI::UpdateLabelBack() {
    const bool levelShown = LevelText && LevelText->GetSceneObject().IsActiveSelf();
    // This reads the parts' own active flags, so callers must switch the parts before calling. A
    // part that is not assigned counts as hidden.
    Show(LevelBackRoot, IsShown(ProgressBarRoot) || IsShown(LockIcon) || levelShown);
    UpdateCanvas();
}

void IdleMinerElementUI::UpdateCanvas() {
    if (Canvas) {
        Canvas->GetSceneObject().SetActive(IsShown(LevelBackRoot) || IsShown(TimeRoot));
    }
}

void IdleMinerElementUI::RefreshAvailability(bool isAvailable, int level) {
    Show(LockIcon, !isAvailable);
    if (LevelText) {
        LevelText->GetSceneObject().SetActive(isAvailable);
        if (isAvailable) {
            LevelText->SetText(std::to_string(level));
        }
    }
    UpdateLabelBack();
}

void IdleMinerElementUI::OnMiningStarted() {
    // Both values go back to zero, or the bar would glide down from where the previous mining left
    // it.
    CurrentProgressDisplay = 0.0f;
    TargetProgress = 0.0f;
    if (ProgressBarFill) {
        ProgressBarFill->SetFillAmount(0.0f);
    }
    Show(ProgressBarRoot, true);
    Show(TimeRoot, true);
    UpdateLabelBack();
}

void IdleMinerElementUI::OnMiningCompleted() {
    Show(ProgressBarRoot, false);
    Show(TimeRoot, false);
    UpdateLabelBack();
}

void IdleMinerElementUI::OnMiningStopped() {
    Show(ProgressBarRoot, false);
    Show(TimeRoot, false);
    CurrentProgressDisplay = 0.0f;
    TargetProgress = 0.0f;
    UpdateLabelBack();
}

void IdleMinerElementUI::SetTimeText(const std::string& text) {
    if (TimeText) {
        TimeText->SetText(text);
    }
    UpdateLabelBack();
}

void IdleMinerElementUI::ShowRewardCollected() {
    if (LevelText) {
        LevelText->GetSceneObject().SetActive(false);
    }
    Show(LockIcon, false);
    UpdateLabelBack();
}

}
