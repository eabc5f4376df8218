#include "meta/evolve/EvolveDisplay.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"

#include <string>

namespace game {

DESCRIBE(EvolveDisplay, RefreshableUI) {
    FIELD(Label);
    FIELD(Holder).Optional();
}

void EvolveDisplay::Refresh() {
    if (!HasProfile()) {
        return;
    }
    const int32_t level = Profile().Evolve().UpgradedLevel();
    Label->SetText(std::to_string(level));
    // Before the first upgrade a zero would only stand beside the icon unexplained.
    if (Holder) {
        Holder->SetActive(level > 0);
    }
}

}
