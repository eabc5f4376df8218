#pragma once

#include "meta/menu/RefreshableUI.h"

#include <string>
#include <vector>

namespace game {

class Button;
class EventPackElementUI;
class EventShopItemConfig;
class IEventPackDelegate;
class ReceivedRewards;
class ShopItemConfig;
class Text;

/// An event's discount pack popup: the time left, a card for each item that still sells, and the daily gift. It
/// refreshes after every purchase and gift, and never while an ad for one of its cards plays.
class EventPackUI final : public RefreshableUI {
public:
    Ref<IEventPackDelegate> PackDelegate;
    Handle<Text> TimerText;
    Handle<EventPackElementUI> ElementRef;          ///< The card's template, hidden.
    std::vector<Handle<EventPackElementUI>> Items;  ///< Cards made so far, reused by position.
    std::string FinishedText = "common.finished";
    Handle<SceneObject> GiftContainer;
    Handle<game::Button> GiftButton;
    bool RefreshLocked = false;

    void UpdateTimer();
    void Refresh() override;
    void OnSelectItem(const Ref<ShopItemConfig>& item, bool forAds);
    void ShowBuyResult(ReceivedRewards& received);
    /// A card is about to show an ad: the cards stay as they are until the result.
    void LockRefreshment();
    void CollectGift();
    void Close();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    bool ShowsItem(const EventShopItemConfig& item) const;
    Handle<EventPackElementUI> CardAt(size_t index);
};

}
