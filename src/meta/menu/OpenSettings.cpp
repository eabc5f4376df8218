/*
 * Opens the settings popup from a button and, on Refresh, shows the badge while its condition is
 * met. The condition is made in the constructor, so Refresh has it from the start.
 */
#include "meta/menu/OpenSettings.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/GameSettingsPopup.h"
#include "meta/menu/UI.h"
#include "meta/menu/settings/SaveProgressNotification.h"

namespace game {

DESCRIBE(OpenSettings, RefreshableUI) {
    FIELD(GameSettings);
    FIELD(Notification).Optional();
    METHOD(OnSettings);
}

OpenSettings::OpenSettings() : SaveProgressNotification(New<game::SaveProgressNotification>()) {}

void OpenSettings::OnSettings() {
    UI::ShowPopup(GameSettings);
}

void OpenSettings::Refresh() {
    if (Notification) {
        Notification->SetActive(SaveProgressNotification->IsMet());
    }
}

}
