#pragma once

#include "meta/events/buttons/EventActiveByTimeButton.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"

#include <string>

namespace game {

/// The main menu's button of a timed event whose component has Current(), as most events show it: refreshed, it brings
/// the launch up to date; it is shown while a launch is active and its end still ahead, counts the launch down, and
/// shows neither its own icon nor a bar. The event's button says what it opens and anything it shows besides.
template <class TComponent>
class EventButtonDelegateOf : public EventActiveByTimeButton::IDelegate {
public:
    void RefreshEvent() override {
        if (TComponent* event = TComponent::Current()) {
            event->RefreshEventActivity();
        }
    }

    bool IsButtonVisible() override {
        const TComponent* event = TComponent::Current();
        return event && event->IsActiveInTime();
    }

    std::string GetTimerText() override {
        TComponent* event = TComponent::Current();
        return ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeOrFinishedString(event ? event->RemainTime()
                                                                                              : 0);
    }

    Ref<engine::Sprite> GetIcon() override { return nullptr; }
    float GetProgressValue() override { return 0.0f; }
    std::string GetProgressText() override { return {}; }
};

}
