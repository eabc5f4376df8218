/*
 * Moves the event series along each time activity is refreshed, which happens at least before the
 * main menu loads. The saved index names the running or next event and grows only when an event
 * finishes, so gates of earlier events stay open and later ones stay shut.
 */
#include "meta/grand_kickoff/GrandKickoffActivatorComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/grand_kickoff/GrandKickoffComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"

namespace game {

DESCRIBE(GrandKickoffActivatorComponent::Model, ProfileComponentWithData::IData) {
    FIELD(NextEventIdx);
    FIELD(LastEndTimestamp);
}

PROFILE_COMPONENT_WITH_MODEL(GrandKickoffActivator, GrandKickoffActivatorComponent, "GrandKickoffActivator");

void GrandKickoffActivatorComponent::BeforeMainMenuLoaded() {
    RefreshEventActivity();
}

void GrandKickoffActivatorComponent::RefreshEventActivity() {
    // Finishing comes first: CheckStarted does nothing while an event is active, so this order
    // lets the next one start in the same pass.
    CheckFinished();
    CheckStarted();
}

void GrandKickoffActivatorComponent::CheckFinished() {
    GrandKickoffComponent& event = GrandKickoff();
    if (!event.IsActive() || event.RemainTime() >= 0) {
        return;
    }
    // Must be read before Deactivate, which clears the active index and with it the duration. The
    // scheduled end is stored, not the current time: an end at 1000 noticed at 1200 with a delay
    // of 500 still opens the next gate at 1500.
    Data().LastEndTimestamp = event.EndTimestamp();
    event.Deactivate();
    Data().NextEventIdx += 1;
}

void GrandKickoffActivatorComponent::CheckStarted() {
    const int32_t next = Data().NextEventIdx;
    if (GrandKickoff().IsActive() || next < 0 || next >= EventCount()) {
        return;
    }
    const Ref<FeatureConfig>& feature = Config()->Events[static_cast<size_t>(next)].Feature();
    if (feature && feature->IsUnlocked()) {
        GrandKickoff().Activate(next);
    }
}

bool GrandKickoffActivatorComponent::IsEventUnlocked(const FeatureConfig& feature) const {
    int32_t index = -1;
    for (int32_t event = 0; event < EventCount(); ++event) {
        if (Config()->Events[static_cast<size_t>(event)].Feature().Get() == &feature) {
            index = event;
            break;
        }
    }
    if (index < 0) {
        return false;
    }
    const int32_t next = Data().NextEventIdx;
    if (index != next) {
        return index < next;
    }
    const int32_t delay = Config()->Events[static_cast<size_t>(index)].Delay;
    // Widened to 64 bits because the end plus a long delay can exceed the 32-bit range.
    return static_cast<int64_t>(TimeComponent::Timestamp()) >=
           static_cast<int64_t>(Data().LastEndTimestamp) + static_cast<int64_t>(delay);
}

int32_t GrandKickoffActivatorComponent::EventCount() const {
    return Config() ? static_cast<int32_t>(Config()->Events.size()) : 0;
}

}
