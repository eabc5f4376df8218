/*
 * Lights the badge when the evolve component reports enough gold; the checks for a started game
 * and a loaded profile come first, since Profile() is read only after them.
 */
#include "meta/evolve/MetaEvolveNotificationBudge.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(MetaEvolveNotificationBudge, RefreshableUI) {
    FIELD(Notification);
}

void MetaEvolveNotificationBudge::Refresh() {
    Notification->SetActive(Game::Inited() && HasProfile() && Profile().Evolve().IsEnoughGoldForUpgrade());
}

}
