#pragma once

#include "meta/rewards/resources/MetaResourceConfig.h"

// The resources that features find by their type. Most add nothing but the type.

namespace game {

/// Clan coins: a grant is also credited to the player's clan.
class MetaResourceClanCoinConfig : public MetaResourceConfig {
public:
    void OnAddResource(PlayerProfile& profile, int amount) override;
};

/// A safe of the gacha, which fills with points.
class MetaResourceSafeConfig : public MetaResourceConfig {
public:
    int AddPoints = 0;
    int PointsForCollect = 0;
};

class MetaResourceTurrholdCoinConfig : public MetaResourceConfig {};
class MetaResourceTicketConfig : public MetaResourceConfig {};
class MetaResourceRouletteChip : public MetaResourceConfig {};
class MetaResourceLuckyBoardDice : public MetaResourceConfig {};
class MetaResourceTeleportBattery : public MetaResourceConfig {};
class MetaResourcePetEggConfig : public MetaResourceConfig {};
class MetaResourceBonesConfig : public MetaResourceConfig {};
class MetaResourceItemCopyConfig : public MetaResourceConfig {};
class MetaResourceDailyCompetitionTokenConfig : public MetaResourceConfig {};
class MetaResourceEvolveTokenConfig : public MetaResourceConfig {};
class MetaResourceKeyConfig : public MetaResourceConfig {};
class MetaResourceMedicineConfig : public MetaResourceConfig {};

}
