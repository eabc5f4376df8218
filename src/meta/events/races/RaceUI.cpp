#include "meta/events/races/RaceUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(RaceUI, Component) {
    FIELD(TimerText);
    FIELD(DescriptionText);
    FIELD(TapToContinue);
    FIELD(CloseButton);
    FIELD(CloseBottomButton);
    FIELD(ClaimButton);
}

void RaceUI::Close() {
    if (const Handle<ModalWindow> window = GetSceneObject().GetComponent<ModalWindow>()) {
        window->Close();
        return;
    }
    Destroy(GetSceneObject());
}

void RaceUI::ShowContinueState(bool canRaceAgain, bool unclaimed) {
    TapToContinue->SetActive(canRaceAgain);
    CloseButton->SetActive(!unclaimed);
    CloseBottomButton->SetActive(!unclaimed);
    ClaimButton->GetSceneObject().SetActive(unclaimed);
}

}
