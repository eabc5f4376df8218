#pragma once

#include "meta/clans/ui/ShelterClanFloorBaseUI.h"

namespace game {

/// The shelter's raid floor: the clan's raid and donations, and the members after those of the clan floor walking
/// about. It stays empty without a clan.
class ShelterClanRaidFloorUI final : public ShelterClanFloorBaseUI {
public:
    Handle<SceneObject> Container;
    Handle<ShelterHeroesInFloorUI> Heroes;

    void Refresh() override;

private:
    void WhenEnabled() override;
};

}
