/*
 * Keeps the cinema's badge up to date once a second and opens its screen through the modes list.
 */
#include "meta/modes/AdCinemaPanelUI.h"

#include "engine/reflect/Describe.h"
#include "meta/campaign/stage_modes/AlternativeModesComponent.h"
#include "meta/modes/AdCinemaComponent.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(AdCinemaPanelUI, Component) {
    FIELD(Notification).Optional();
    METHOD(Open);
}

void AdCinemaPanelUI::WhenStarted() {
    CallRepeating(0.0f, 1.0f, &AdCinemaPanelUI::UpdateBadge);
}

void AdCinemaPanelUI::UpdateBadge() {
    // NeedShowNotification can read the configuration unchecked, so its presence is tested here
    // first.
    if (Notification && HasProfile() && Profile().AdCinema().Config()) {
        Notification->SetActive(Profile().AdCinema().NeedShowNotification());
    }
}

/// The cinema's entry of the modes list knows its screen.
void AdCinemaPanelUI::Open() {
    if (!HasProfile() || !Profile().AlternativeModes().Config()) {
        return;
    }
    for (const Ref<IAlternativeModeInfo>& info : Profile().AlternativeModes().Config()->Modes) {
        // The entry is recognised by its type; the first match opens, and without one nothing
        // happens.
        if (dynamic_cast<const AdCinemaAlternativeMode*>(info.Get())) {
            info->ShowStartUI();
            return;
        }
    }
}

}
