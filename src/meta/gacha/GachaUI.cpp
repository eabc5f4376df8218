/*
 * Drives the gacha screen, the main-screen button that opens it, the chest panels and their
 * opening buttons. A panel's Refresh looks up the chest's configuration and the player's record by
 * Id, then gives each button an item and a callback that leads back to Refresh. A button's Open
 * asks the gacha component for rewards, which arrive at once or later; while the button lives,
 * both paths meet in ShowOpened, which shows them, may offer another opening and refreshes the
 * panel. Accepting that offer enters OpenAndShowRewards again, so openings can be chained.
 */
#include "meta/gacha/GachaUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "meta/gacha/GachaComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/IOpenMoreRewards.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/menu/UI.h"
#include "meta/modes/TeleportComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(GachaUI, Component) {
    FIELD(Scroller).Optional();
    METHOD(Close);
}

DESCRIBE(GachaButtonUI, Component) {
    FIELD(Notification).Optional();
    FIELD(NotificationAds).Optional();
    METHOD(Open);
}

DESCRIBE(GachaPanelUI, Component) {
    FIELD(Level).Optional();
    FIELD(Amount);
    FIELD(LockedPanel).Optional();
    FIELD(LockedText).Optional();
    FIELD(Progress).Optional();
    FIELD(Reward).Optional();
    FIELD(RewardByLevelButton).Optional();
    FIELD(ClaimRewardPanel).Optional();
    FIELD(Items);
    FIELD(InfoPopup).Optional();
    FIELD(Id);
    METHOD(Info);
    METHOD(CollectRewardByLevel);
}

DESCRIBE(GachaItemUI, Component) {
    FIELD(AmountKey).Optional();
    FIELD(Amount).Optional();
    FIELD(Price).Optional();
    FIELD(Notification).Optional();
    FIELD(NotificationAds).Optional();
    FIELD(ClaimFx).Optional();
    METHOD(Open);
}

namespace {

void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// With an empty key, 3 gives "x3"; otherwise the amount is passed to the localised text of the
// key.
std::string AmountText(const std::string& key, int32_t amount) {
    return key.empty() ? "x" + std::to_string(amount) : Localized(key, amount);
}

const GachaConfig::GachaData* ChestOf(const PlayerProfile& profile, const std::string& id) {
    const Ref<GachaConfig>& config = profile.Gacha().Config();
    return config ? config->Find(id) : nullptr;
}

}

/// A tutorial that points at the teleport has the list scrolled down to it once, on the screen's first frame.
void GachaUI::WhenStarted() {
    if (!HasProfile() || !Profile().Teleport().NeedTutorialScroll) {
        return;
    }
    // Cleared before Scroller is tested, so the request is spent even on a screen without one.
    Profile().Teleport().NeedTutorialScroll = false;
    if (Scroller) {
        // The normalized position is a share of the content's height, so the layout is settled
        // before 0, the bottom, is set.
        Layout::RebuildAll();
        Scroller->SetVerticalNormalizedPosition(0.0f);
    }
}

void GachaUI::Close() {
    Destroy(GetSceneObject());
}

void GachaButtonUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    const GachaComponent& gacha = Profile().Gacha();
    // The teleport lights the plain badge too, and a lit plain badge holds back the ad badge, so
    // at most one of them shows.
    const bool shown =
        gacha.NeedShowMainScreenNotification(false) || Profile().Teleport().NeedShowMainScreenNotification();
    SetShown(Notification, shown);
    SetShown(NotificationAds, !shown && gacha.NeedShowMainScreenNotification(true));
}

void GachaButtonUI::Open() {
    const Ref<GachaConfig>& config = Profile().Gacha().Config();
    if (config) {
        UI::ShowPopup(config->UI);
    }
}

void GachaPanelUI::WhenCreated() {
    Refresh();
    // A closed popup may have changed what the player holds, so the panel is drawn again.
    // WhenDestroyed has to remove this same pair.
    UI::OnPopupClosed.Add(this, &GachaPanelUI::Refresh);
}

void GachaPanelUI::WhenDestroyed() {
    UI::OnPopupClosed.Remove(this, &GachaPanelUI::Refresh);
}

void GachaPanelUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    GachaComponent& gacha = Profile().Gacha();
    const GachaConfig::GachaData* chest = ChestOf(Profile(), Id);
    const GachaComponent::GachaData* record = gacha.GetGacha(Id);
    if (!chest || !record) {
        return;
    }
    // A chest with no Feature counts as unlocked, so Feature can be read below whenever locked is
    // true.
    const bool locked = chest->Feature && !chest->Feature->IsUnlocked();
    SetShown(LockedPanel, locked);
    if (locked && LockedText) {
        LockedText->SetText(chest->Feature->LockedDescription());
    }
    if (Level) {
        Level->SetText(Localized("common.level", record->Level));
    }
    // The target belongs to the current reward level. With 3 collected and a target of 10 the text
    // reads "3/10", the slider stands at 3 on a scale of 0 to 10, and nothing can be claimed; from
    // 10 on it can.
    const int32_t need = chest->GetAmountByRewardLevel(record->RewardLevel);
    Amount->SetText(std::to_string(record->RewardAmount) + "/" + std::to_string(need));
    if (Progress) {
        Progress->SetMinValue(0);
        Progress->SetMaxValue(static_cast<float>(need));
        Progress->SetValueWithoutNotify(static_cast<float>(record->RewardAmount));
    }
    const bool claimable = record->RewardAmount >= need;
    if (RewardByLevelButton) {
        if (const Handle<Button> button = RewardByLevelButton->GetComponent<Button>()) {
            button->SetInteractable(claimable);
        }
    }
    SetShown(ClaimRewardPanel, claimable);
    if (Reward) {
        const Ref<IReward> reward = chest->GetReward(record->RewardLevel);
        SetShown(Handle<SceneObject>(&Reward->GetSceneObject()), static_cast<bool>(reward));
        if (reward) {
            Reward->Init(reward);
            // While the level reward can be claimed, the icon's default tooltip on tap is switched
            // off.
            Reward->ShowTooltipOnTapByDefault = !claimable;
        }
    }
    // The buttons store this callback, so it tests a handle to the panel before calling it.
    const Handle<GachaPanelUI> self(this);
    for (size_t i = 0; i < Items.size(); ++i) {
        if (!Items[i]) {
            continue;
        }
        // The search starts at the slot's own position, and the index it finds, not the slot's,
        // goes to the button, since that is the one to open.
        const auto [item, index] = FindAvailableItem(*chest, static_cast<int32_t>(i));
        SetShown(Handle<SceneObject>(&Items[i]->GetSceneObject()), item != nullptr);
        // Init runs with a null item as well, which puts out the badges left from an earlier
        // refresh.
        Items[i]->Init(item, Id, index, [self] {
            if (self) {
                self->Refresh();
            }
        });
    }
}

std::pair<const GachaConfig::Item*, int32_t> GachaPanelUI::FindAvailableItem(const GachaConfig::GachaData& chest,
                                                                             int32_t index) {
    const int32_t count = static_cast<int32_t>(chest.Items.size());
    // Take three items of which only the first is skipped when it can't be bought, and can't be:
    // index 0 gives item 1, while index 3 gives null and 3. A negative index starts at 0.
    for (int32_t i = std::max(index, 0); i < count; ++i) {
        const GachaConfig::Item& item = chest.Items[static_cast<size_t>(i)];
        // Only an item that has both the skip flag and a price can be passed over; others are
        // returned even when the player can't pay.
        if (item.SkipIfCantBuy && item.Price && !item.Price->CanBuy()) {
            continue;
        }
        // The pointer leads into the chest's own list, so it holds only as long as that list is
        // unchanged.
        return {&item, i};
    }
    return {nullptr, count};
}

void GachaPanelUI::Info() {
    if (InfoPopup) {
        UI::ShowPopup(InfoPopup);
    }
}

void GachaPanelUI::CollectRewardByLevel() {
    const Ref<ReceivedRewards> received = Profile().Gacha().CollectRewardByLevel(Id);
    UI::ShowRewards(received.Get());
    // Draws the new state at once, without waiting for the reward popup to close.
    Refresh();
}

void GachaItemUI::Init(const GachaConfig::Item* item, std::string id, int32_t index, std::function<void()> refresh) {
    _refresh = std::move(refresh);
    _id = std::move(id);
    _index = index;
    // A button can be given another item on a refresh: nothing of the last one stays lit.
    SetShown(Notification, false);
    SetShown(NotificationAds, false);
    SetShown(ClaimFx, false);
    if (!item) {
        return;
    }
    if (Price && item->Price) {
        Price->Init(*item->Price);
    }
    // An item with a resource shows how many the player holds; without one, the amount of its
    // reward, or an empty text if it has no reward.
    if (item->Resource) {
        const int32_t held = Profile().Resources().GetResourceCount(item->Resource.Get());
        if (Amount) {
            Amount->SetText(AmountText(AmountKey, held));
        }
        SetShown(Notification, held > 0);
        SetShown(ClaimFx, held > 0);
    } else if (Amount) {
        Amount->SetText(item->Reward ? AmountText(AmountKey, item->Reward->Amount()) : std::string());
    }
    // This has to follow the resource step, because a price has the last word on Notification.
    // With 2 held and a price that wants no badge, the badge ends up off while ClaimFx stays on.
    if (item->Price) {
        SetShown(Notification, item->Price->ShowNotification());
        SetShown(NotificationAds, item->Price->ShowAdsNotification());
    }
}

void GachaItemUI::Open() {
    OpenAndShowRewards(_index, {});
}

void GachaItemUI::OpenAndShowRewards(int32_t index, std::function<void()> previousClose) {
    const Handle<GachaItemUI> self(this);
    // A null result shows nothing now; the callback shows rewards that come later. It captures
    // previousClose by copy, so the direct path below can still move the original.
    const Ref<ReceivedRewards> received =
        Profile().Gacha().Open(_id, index, [self, index, previousClose](const Ref<ReceivedRewards>& later) {
            if (self) {
                self->ShowOpened(later, index, previousClose);
            } else {
                // With the button gone, the rewards and the earlier close action still reach the
                // player, but there is no panel to refresh and no further offer.
                UI::ShowRewards(later.Get(), {}, previousClose);
            }
        });
    if (received) {
        ShowOpened(received, index, std::move(previousClose));
    }
}

void GachaItemUI::ShowOpened(const Ref<ReceivedRewards>& rewards, int32_t index, std::function<void()> previousClose) {
    // The popup carries the earlier close action, so that it runs also when nothing is offered again.
    const Handle<SceneObject> popup = UI::ShowRewards(rewards.Get(), {}, std::move(previousClose));
    SetupOpenMore(popup, index, {});
    if (_refresh) {
        _refresh();
    }
}

void GachaItemUI::SetupOpenMore(const Handle<SceneObject>& popup, int32_t index, std::function<void()> previousClose) {
    const GachaConfig::GachaData* chest = HasProfile() ? ChestOf(Profile(), _id) : nullptr;
    if (!popup || !chest || !chest->UseOpenMore) {
        return;
    }
    // Prices are tested anew after the opening. The search begins at the item just opened, so that
    // one is offered again while it is available, else a later one.
    const auto [item, found] = GachaPanelUI::FindAvailableItem(*chest, index);
    if (!item) {
        return;
    }
    IOpenMoreRewards* offer = nullptr;
    // The popup's components are searched for the first that implements the offer interface; a
    // popup without one simply offers nothing.
    for (const Handle<Component>& component : popup->GetComponents<Component>()) {
        offer = offer ? offer : dynamic_cast<IOpenMoreRewards*>(component.Get());
    }
    if (!offer) {
        return;
    }
    const Handle<GachaItemUI> self(this);
    offer->InitOpenMore(
        item,
        [self, found](Callback savedOnClose) {
            if (self) {
                self->OpenAndShowRewards(found, std::move(savedOnClose));
            }
        },
        std::move(previousClose));
}

}
