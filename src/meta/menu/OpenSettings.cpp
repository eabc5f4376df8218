#include "meta/menu/OpenSettings.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/GameSettingsPopup.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(OpenSettings, RefreshableUI) {
    FIELD(GameSettings);
    FIELD(Notification).Optional();
    METHOD(OnSettings);
}

void OpenSettings::OnSettings() {
    UI::ShowPopup(GameSettings);
}

void OpenSettings::Refresh() {
    // TODO(feature): the badge reminds the player to save the progress, once progress can be linked to an account.
    if (Notification) {
        Notification->SetActive(false);
    }
}

}
