#include "meta/clans/ui/ShelterClanRaidFloorUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ShelterHeroUI.h"
#include "meta/clans/ui/ShelterHeroesInFloorUI.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>

namespace game {

DESCRIBE(ShelterClanRaidFloorUI, ShelterClanFloorBaseUI) {
    FIELD(Container);
    FIELD(Heroes);
}

/// Listens to refreshes also without a clan, so that the floor comes up as soon as the player joins one; a floor that
/// stopped listening stayed empty until the shelter was opened again.
void ShelterClanRaidFloorUI::WhenEnabled() {
    if (HasProfile()) {
        Container->SetActive(Profile().Clan().HasClan());
    }
    ShelterClanFloorBaseUI::WhenEnabled();
}

void ShelterClanRaidFloorUI::Refresh() {
    ClanComponent& clan = Profile().Clan();
    if (!clan.HasClan()) {
        Container->SetActive(false);
        return;
    }
    Container->SetActive(true);
    RefreshRaidButton();
    FeeNotification->SetActive(FeeBadge());
    RaidNotification->SetActive(clan.RaidNotification());
    RefreshPlate();
    const int help = static_cast<int>(HelpMessages(Profile()).size());
    const size_t first = static_cast<size_t>(std::max(clan.Config()->MaxInFloor, 0));
    GiveTooltips(FillHeroes(*Heroes, first), help, HelpAction());
}

}
