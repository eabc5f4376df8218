/*
 * Grants cosmetic unlocks and free VIP cards, and supplies their texts and pictures. Frames and
 * avatars share one path: granting completes their achievement, and their icon is found by
 * searching the avatar configuration for the entry which that achievement unlocks. The VIP cards
 * activate through the profile's VipComponent and take their icons from its configuration. Icons
 * are looked up through the current player, whereas Add works on the profile it is given, and the
 * two need not be the same.
 */
#include "meta/rewards/cosmetic/CosmeticRewards.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/avatars/AvatarsConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/AchievementConfig.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/vip/VipComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(AchievementUnlockReward, IReward) {
    FIELD(Achievement).Optional();
}

DESCRIBE(FrameReward, AchievementUnlockReward) {}
DESCRIBE(AvatarReward, AchievementUnlockReward) {}
DESCRIBE(VipReward, IReward) {}
DESCRIBE(MiningVipReward, IReward) {}

namespace {

/// The free cards' icons come from the current player's VIP configuration.
const VipConfig* CurrentVipConfig() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // Without a current player there is no configuration, and the card icons come back empty
    // instead of failing.
    return profile ? profile->Vip().Config().Get() : nullptr;
}

/// The icon of the first entry that the achievement unlocks; none without one.
Ref<Sprite> IconUnlockedBy(const std::vector<AvatarsConfig::IconWithCondition>& entries,
                           const Ref<AchievementConfig>& achievement) {
    // The first match wins, so when several entries share an achievement their order in the
    // configuration decides the icon.
    for (const AvatarsConfig::IconWithCondition& entry : entries) {
        if (entry.Condition == achievement) {
            return entry.Icon;
        }
    }
    return nullptr;
}

/// The current player's avatar configuration; none without one.
const AvatarsConfig* CurrentAvatars() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->Avatar().Config().Get() : nullptr;
}

}

// An unsupported amount is logged but not refused: a request for 5 still returns a single plain
// copy, so callers get a usable reward either way.
Ref<IReward> OneOffReward::WithAmount(int amount) const {
    if (amount != 1) {
        Log::Error(
            Format("WithAmount({0}) ignored for {1}: this reward does not support a custom amount", amount, Id()));
    }
    return Copy();
}

std::string AchievementUnlockReward::Caption() const {
    // The asset's name serves as the localisation key, so renaming the achievement asset also
    // changes which text is looked up.
    return Achievement ? Localized(Achievement->AssetName()) : std::string();
}

std::string AchievementUnlockReward::Description() const {
    return Achievement ? Achievement->GetDescription() : std::string();
}

Ref<Sprite> AchievementUnlockReward::IconBack() const {
    return RewardVisuals::Get(RewardVisuals::Picture::FrameBack);
}

// Nothing is unlocked directly here. The achievement is reported as manually completed with a
// count of 1, and the achievements component handles the rest. There are no follow-up rewards to
// pass back.
FollowUpRewards AchievementUnlockReward::Add(PlayerProfile& profile, const std::string&) {
    Achievements::ManualComplete completed;
    completed.Achievement.Ref = Achievement;
    profile.Achievements().ProcessData(completed, 1);
    return std::nullopt;
}

Ref<Sprite> FrameReward::Icon() const {
    const AvatarsConfig* avatars = CurrentAvatars();
    // Achievement is checked before the search because an empty one could otherwise match an entry
    // that has no condition.
    return avatars && Achievement ? IconUnlockedBy(avatars->Frames, Achievement) : nullptr;
}

Ref<IReward> FrameReward::Copy() const {
    return New<FrameReward>(*this);
}

Ref<Sprite> AvatarReward::Icon() const {
    const AvatarsConfig* avatars = CurrentAvatars();
    return avatars && Achievement ? IconUnlockedBy(avatars->Avatars, Achievement) : nullptr;
}

Ref<IReward> AvatarReward::Copy() const {
    return New<AvatarReward>(*this);
}

std::string VipReward::Caption() const {
    return Localized("vip_ui.free_card");
}

std::string VipReward::Description() const {
    return Localized("vip_ui.ads_free_card_caption");
}

Ref<Sprite> VipReward::Icon() const {
    const VipConfig* config = CurrentVipConfig();
    return config ? config->FreeVipIcon : nullptr;
}

Ref<Sprite> VipReward::IconBack() const {
    const VipConfig* config = CurrentVipConfig();
    return config ? config->FreeVipIconBack : nullptr;
}

FollowUpRewards VipReward::Add(PlayerProfile& profile, const std::string&) {
    VipComponent& vip = profile.Vip();
    // Activation runs first, and the popup appears only if it reports success and a configuration
    // exists to supply the popup.
    if (vip.ActivateVipFree() && vip.Config()) {
        UI::ShowPopup(vip.Config()->VipFreeUI);
    }
    return std::nullopt;
}

Ref<IReward> VipReward::Copy() const {
    return New<VipReward>(*this);
}

std::string MiningVipReward::Caption() const {
    return Localized("vip_ui.free_card");
}

std::string MiningVipReward::Description() const {
    return Localized("vip_ui.mining_card_caption");
}

Ref<Sprite> MiningVipReward::Icon() const {
    const VipConfig* config = CurrentVipConfig();
    return config ? config->FreeMiningVipIcon : nullptr;
}

Ref<Sprite> MiningVipReward::IconBack() const {
    const VipConfig* config = CurrentVipConfig();
    return config ? config->FreeMiningVipIconBack : nullptr;
}

FollowUpRewards MiningVipReward::Add(PlayerProfile& profile, const std::string&) {
    // Unlike VipReward, this activates the card without opening a popup, and the result of the
    // activation is not examined.
    profile.Vip().ActivateMiningVipFree();
    return std::nullopt;
}

Ref<IReward> MiningVipReward::Copy() const {
    return New<MiningVipReward>(*this);
}

}
