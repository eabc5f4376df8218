/*
 * Presents a clan gift with fixed localized texts and with pictures taken from the current
 * player's clan settings. Icon and background both go through one lookup by tier, repeated at each
 * call, so they follow the settings in force at that moment.
 */
#include "meta/rewards/kinds/ClanGiftReward.h"

#include "engine/reflect/Describe.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(ClanGiftReward, IReward) {
    FIELD(_tier);
    FIELD(_amount);
}

std::string ClanGiftReward::Caption() const {
    return Localized("clan_gift.reward.caption");
}

std::string ClanGiftReward::Description() const {
    return Localized("clan_gift.reward.description");
}

// Copies the whole object first so that the tier, and with it the picture, survives the change of
// amount.
Ref<IReward> ClanGiftReward::WithAmount(int amount) const {
    Ref<ClanGiftReward> copy = New<ClanGiftReward>(*this);
    copy->_amount = amount;
    return copy;
}

namespace {

/// The purchase-reward tier of the clan gift settings that a gift of this tier grants, so the icon shows what the
/// clanmates receive; none without clan settings or tiers.
const ClanConfig::GiftsConfig::TierWithRewards* ShownTier(std::int32_t tier) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // A missing profile is turned into an empty reference, so the single check below covers both a
    // missing profile and missing settings.
    const Ref<ClanConfig>& config = profile ? profile->Clan().Config() : Ref<ClanConfig>();
    if (!config || config->Gifts.PurchaseRewards.empty()) {
        return nullptr;
    }
    // The result points into the clan settings and is not owned here; callers read it at once and
    // don't keep it.
    return config->Gifts.GetPurchaseRewards(tier);
}

}

Ref<Sprite> ClanGiftReward::Icon() const {
    const ClanConfig::GiftsConfig::TierWithRewards* shown = ShownTier(_tier);
    return shown ? shown->Icon : nullptr;
}

Ref<Sprite> ClanGiftReward::IconBack() const {
    const ClanConfig::GiftsConfig::TierWithRewards* shown = ShownTier(_tier);
    return shown ? shown->IconBack : nullptr;
}

std::string ClanGiftReward::AmountUI() const {
    return std::to_string(_amount);
}

// Neither the profile nor the analytics is touched, and no follow-up rewards are reported.
FollowUpRewards ClanGiftReward::Add(PlayerProfile&, const std::string&) {
    return std::nullopt;
}

Ref<IReward> ClanGiftReward::Copy() const {
    return New<ClanGiftReward>(*this);
}

}
