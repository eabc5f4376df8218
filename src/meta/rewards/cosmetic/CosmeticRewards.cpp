#include "meta/rewards/cosmetic/CosmeticRewards.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/AchievementConfig.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/SocialAchievements.h"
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
    return profile ? profile->Vip().Config().Get() : nullptr;
}

}

Ref<IReward> OneOffReward::WithAmount(int amount) const {
    if (amount != 1) {
        Log::Error(
            Format("WithAmount({0}) ignored for {1}: this reward does not support a custom amount", amount, Id()));
    }
    return Copy();
}

std::string AchievementUnlockReward::Caption() const {
    return Achievement ? Localized(Achievement->AssetName()) : std::string();
}

std::string AchievementUnlockReward::Description() const {
    return Achievement ? Achievement->GetDescription() : std::string();
}

Ref<Sprite> AchievementUnlockReward::IconBack() const {
    // TODO(feature): the visual configuration's FrameBack, once it names one.
    return nullptr;
}

FollowUpRewards AchievementUnlockReward::Add(PlayerProfile& profile, const std::string&) {
    Achievements::ManualComplete completed;
    completed.Achievement.Ref = Achievement;
    profile.Achievements().ProcessData(completed, 1);
    return std::nullopt;
}

Ref<Sprite> FrameReward::Icon() const {
    // TODO(feature): the Icon of the first of the avatar configuration's Frames whose Condition is the achievement.
    return nullptr;
}

Ref<IReward> FrameReward::Copy() const {
    return New<FrameReward>(*this);
}

Ref<Sprite> AvatarReward::Icon() const {
    // TODO(feature): the Icon of the first of the avatar configuration's Avatars whose Condition is the achievement.
    return nullptr;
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
    profile.Vip().ActivateMiningVipFree();
    return std::nullopt;
}

Ref<IReward> MiningVipReward::Copy() const {
    return New<MiningVipReward>(*this);
}

}
