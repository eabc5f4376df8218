/*
 * Builds the boss chest from the raid table, with the clan's raid index as the row and StartIndex
 * as the first column; without a raid configuration the list stays empty.
 */
#include "meta/clans/clan/ClanRaidBoss.h"

#include "engine/reflect/Describe.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanRaidConfig.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(RewardGenerators::ClanRaidBoss, IRewardGenerator) {
    FIELD(StartIndex);
    FIELD(Rewards);
}

namespace RewardGenerators {

RewardList ClanRaidBoss::GetRewards(PlayerProfile& context) {
    RewardList result;
    const ClanRaidConfig* raid = context.Clan().RaidConfig();
    if (raid) {
        raid->GetBossChestRewards(context.Clan().Raid().Index, StartIndex, Rewards, result);
    }
    return result;
}

}

}
