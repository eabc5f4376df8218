#include "meta/evolve/EvolveDisplay.h"

#include "engine/reflect/Describe.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"

#include <string>

namespace game {

DESCRIBE(EvolveDisplay, RefreshableUI) {
    FIELD(Label);
}

void EvolveDisplay::Refresh() {
    if (!HasProfile()) {
        return;
    }
    Label->SetText(std::to_string(Profile().Evolve().UpgradedLevel()));
}

}
