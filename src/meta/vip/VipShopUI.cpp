/*
 * Fills the VIP shop's card views from the config and shows the daily gift while it can be
 * claimed. Creation binds the gift button and initialises the views; enabling the shop or claiming
 * the gift then only refreshes what is visible. Views and configured cards are matched by
 * position.
 */
#include "meta/vip/VipShopUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ScrollToTarget.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/vip/VipCardUI.h"
#include "meta/vip/VipComponent.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(VipShopUI, Component) {
    FIELD(ScrollToTarget).Optional();
    FIELD(Cards);
    FIELD(GiftContainer);
    FIELD(GiftButton);
    METHOD(CollectDailyGift);
}

void VipShopUI::WhenCreated() {
    GiftButton->onClick().Add(this, &VipShopUI::CollectDailyGift);
    WalkCards(true);
}

void VipShopUI::WhenEnabled() {
    Refresh();
}

void VipShopUI::WalkCards(bool init) {
    if (!HasProfile() || !Profile().Vip().Config()) {
        return;
    }
    const std::vector<VipConfig::Level>& levels = Profile().Vip().Config()->Levels;
    for (size_t position = 0; position < levels.size(); ++position) {
        // The walk ends at the first missing view, so with four cards and three views the fourth
        // card is not shown.
        if (position >= Cards.size() || !Cards[position]) {
            break;
        }
        VipCardUI& card = *Cards[position];
        if (init) {
            card.Init(levels[position]);
        }
        card.GetSceneObject().SetActive(QuestConditionChecker::IsMetSafe(levels[position].VisibleCondition.Get()));
    }
}

void VipShopUI::Refresh() {
    WalkCards(false);
    if (HasProfile()) {
        GiftContainer->SetActive(Profile().Vip().CanCollectDailyFree());
    }
}

void VipShopUI::ScrollToLevel(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(Cards.size()) || !Cards[index] || !ScrollToTarget) {
        return;
    }
    ScrollToTarget->ScrollTo(Handle<RectTransform>(&Cards[index]->GetRectTransform()));
}

void VipShopUI::CollectDailyGift() {
    // Asked again at the press, because the container's visibility is only as fresh as the last
    // Refresh.
    if (!HasProfile() || !Profile().Vip().CanCollectDailyFree()) {
        return;
    }
    const Ref<ReceivedRewards> received = Profile().Vip().CollectDailyFree();
    UI::ShowFlyEffects(received.Get(), Handle<Transform>(&GiftButton->GetTransform()), false, true, true);
    // Reads the claim state again, so the gift disappears once it can no longer be collected.
    Refresh();
}

}
