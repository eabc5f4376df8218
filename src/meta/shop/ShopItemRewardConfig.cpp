/*
 * Registers the fixed-reward shop item for reflection and tallies by rarity what it yields. The
 * tally goes through the ad purchase call of the current player's own resources, so it acts on
 * that profile and stops early when there is none.
 */
#include "meta/shop/ShopItemRewardConfig.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <map>

namespace game {

DESCRIBE(ShopItemRewardConfig, ShopItemConfig) {
    FIELD(Reward);
}

void ShopItemRewardConfig::Test(int32_t count) {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        Log::Error("Only in play mode");
        return;
    }
    std::map<game::Rarity, int> byRarity;
    for (int32_t index = 0; index < count; ++index) {
        // The callback adds to a local map by reference, so it must have run before the totals are
        // logged below.
        profile->Resources().BuyShopItemForAds(*this, [&byRarity](ReceivedRewards& received) {
            for (const Ref<IReward>& reward : received.GetList()) {
                ++byRarity[reward->Rarity()];
            }
        });
    }
    for (const auto& [rarity, amount] : byRarity) {
        Log::Error(Format("{0}: {1}", engine::EnumName(rarity), amount));
    }
}

}
