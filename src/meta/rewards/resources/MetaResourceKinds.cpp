/*
 * Describes the concrete resource types, most of which differ from the base only in their type.
 * The one behaviour here belongs to clan coins, which pass a gain on to the player's clan after
 * the wallet has booked it.
 */
#include "meta/rewards/resources/MetaResourceKinds.h"

#include "engine/reflect/Describe.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/resources/MetaResourceMythicChestConfig.h"

namespace game {

DESCRIBE(MetaResourceClanCoinConfig, MetaResourceConfig) {}

// This type is described here, with IReward.h included, because its own header only forward
// declares the reward type.
DESCRIBE(MetaResourceMythicChestConfig, MetaResourceConfig) {
    FIELD(Rewards);
}

DESCRIBE(MetaResourceSafeConfig, MetaResourceConfig) {
    FIELD(AddPoints);
    FIELD(PointsForCollect);
}

DESCRIBE(MetaResourceTurrholdCoinConfig, MetaResourceConfig) {}
DESCRIBE(MetaResourceTicketConfig, MetaResourceConfig) {}
DESCRIBE(MetaResourceRouletteChip, MetaResourceConfig) {}
DESCRIBE(MetaResourceLuckyBoardDice, MetaResourceConfig) {}
DESCRIBE(MetaResourceTeleportBattery, MetaResourceConfig) {}
DESCRIBE(MetaResourcePetEggConfig, MetaResourceConfig) {}
DESCRIBE(MetaResourceBonesConfig, MetaResourceConfig) {}
DESCRIBE(MetaResourceItemCopyConfig, MetaResourceConfig) {}
DESCRIBE(MetaResourceDailyCompetitionTokenConfig, MetaResourceConfig) {}
DESCRIBE(MetaResourceEvolveTokenConfig, MetaResourceConfig) {}
DESCRIBE(MetaResourceKeyConfig, MetaResourceConfig) {}
DESCRIBE(MetaResourceMedicineConfig, MetaResourceConfig) {}

void MetaResourceClanCoinConfig::OnAddResource(PlayerProfile& profile, int amount) {
    // Only gains are credited: a change of 5 adds 5 coins to the clan, while a change of -5 leaves
    // the clan as it is.
    if (amount > 0) {
        profile.Clan().AddCoins(amount);
    }
}

}
