/*
 * Shows one path reward and hands it out on a tap. Init copies the reward and leaves colour and
 * glow to RefreshLock, which can run again as the lock changes.
 */
#include "meta/clans/raid/ClanRaidRewardOnPathUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"

namespace game {

DESCRIBE(ClanRaidRewardOnPathUI, Component) {
    FIELD(Glow).Optional();
    FIELD(Icon);
    METHOD(CollectReward);
}

void ClanRaidRewardOnPathUI::Init(const ClanRaidConfig::RewardOnPath& reward, bool locked) {
    Reward = reward;
    if (reward.Reward) {
        Icon->SetSprite(reward.Reward->Icon());
    }
    RefreshLock(locked);
    GetSceneObject().SetActive(true);
}

void ClanRaidRewardOnPathUI::RefreshLock(bool locked) {
    _locked = locked;
    const ClanRaidConfig* config = Profile().Clan().RaidConfig();
    // Without a raid config the icon stays white even when locked, as there is no disabled colour
    // to take.
    Icon->SetColor(locked && config ? config->RaidRewardDisabledColor : engine::Color::White);
    if (Glow) {
        Glow->SetActive(!locked);
    }
}

void ClanRaidRewardOnPathUI::CollectReward() {
    if (!Reward) {
        return;
    }
    const Ref<ReceivedRewards> received = Profile().Clan().CollectRaidReward(Reward->Level);
    // An empty answer leaves the object visible, so the reward can be tapped again.
    if (!received || received->Rewards.empty()) {
        return;
    }
    UI::ShowFlyEffects(received.Get(), Handle<Transform>(&GetTransform()));
    GetSceneObject().SetActive(false);
}

}
