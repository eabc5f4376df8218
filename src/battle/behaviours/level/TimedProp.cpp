/*
 * Counts how long the prop's zone is occupied and collects the prop when OpenTime is reached.
 * Trigger events only set the count and IsInTrigger; EachFrame turns those into progress, display
 * and the collected state, after which only UpdateCollected runs. A subclass that overrides
 * WhenCreated has to call this one, or the events are never connected.
 */
#include "battle/behaviours/level/TimedProp.h"

#include "battle/behaviours/level/TriggerZoneIndicator.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hud/MarksOnScreenUI.h"
#include "core/components/physics/Trigger2DDelegates.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace game {

namespace {

bool IsWaveOver() {
    return !Battle::Active || Battle::Active->WaveCompleted;
}

}

DESCRIBE(TimedProp, Component) {
    FIELD(OpenTime);
    FIELD(Indicator);
    FIELD(Text);
    FIELD(MarkOnScreenBorderUI).Optional();
    FIELD(EnoughTextColor);
    FIELD(NotEnoughTextColor);
}

void TimedProp::WhenCreated() {
    Indicator->Trigger->OnEnter.Add(this, &TimedProp::HandleEnter);
    Indicator->Trigger->OnExit.Add(this, &TimedProp::HandleExit);
    Indicator->View->SetActive(false);
    Text->SetText(GetTextToShow());
    if (MarkOnScreenBorderUI) {
        MarksOnScreenUI::Register(GetTransform(), MarkOnScreenBorderUI);
    }
    Init();
}

std::string TimedProp::GetTextToShow() const {
    // Rounded up, so 0 appears only when the time is up: with 5 seconds to stand and 3.2 done, 1.8
    // are left and 2 is shown.
    return std::to_string(std::max(0, Math::CeilToInt(OpenTime - InTriggerTime)));
}

void TimedProp::EachFrame() {
    if (!IsCollected) {
        if (CanEverCollect()) {
            UpdateProgress();
        } else {
            // Progress is frozen here, neither filling nor draining.
            ShowState(false);
        }
    }
    // Tested again rather than as an else, so that the frame that completes the progress also gets
    // its first update.
    if (IsCollected) {
        UpdateCollected();
    }
}

void TimedProp::HandleEnter() {
    // Only the first of several overlapping entries counts. One made after the wave is over does
    // not start progress.
    if (++InTriggerCount == 1) {
        IsInTrigger = !IsWaveOver();
    }
}

void TimedProp::HandleExit() {
    InTriggerCount = std::max(0, InTriggerCount - 1);
    if (InTriggerCount == 0) {
        StopCollecting();
    }
}

void TimedProp::UpdateProgress() {
    // Progress already made then drains: 3 seconds of it are gone after 1.
    if (IsWaveOver()) {
        StopCollecting();
    }
    ShowState(true);
    Indicator->View->SetActive(IsInTrigger || InTriggerTime > 0.0f);
    if (IsInTrigger) {
        InTriggerTime = std::min(InTriggerTime + Time::Delta(), OpenTime);
    } else {
        InTriggerTime = std::max(InTriggerTime - CloseSpeed * Time::Delta(), 0.0f);
    }
    Indicator->ShowProgress(TriggerZoneIndicator::Progress(InTriggerTime, OpenTime));
    if (InTriggerTime >= OpenTime) {
        IsCollected = true;
        BeginCollected();
    }
}

void TimedProp::ShowState(bool available) {
    Indicator->SetActive(available);
    Text->SetColor(available ? EnoughTextColor : NotEnoughTextColor);
    Text->SetText(GetTextToShow());
}

}
