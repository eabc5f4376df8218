#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace engine {
class Image;
}

namespace game {

class Button;
class RollConfig;
class ShopItemConfig;
class Text;

/// A shop card: what an item gives, its price, the free and ads badges, the ads button with its cooldown, the bought
/// state, the doubled-first-purchase mark and the attempts left of a roll. A tap runs the item's checks and reports
/// the selection (item, for ads or not) to the card's owner, which buys it.
class MainShopItemUI : public BehaviourWithPlayerProfile {
public:
    using SelectCallback = std::function<void(const Ref<ShopItemConfig>& item, bool forAds)>;

    SelectCallback SelectItem;
    std::function<void()> BeforeShowAds;  ///< Optional: runs just before a rewarded ad.
    std::function<void()> RefreshAction;  ///< Refreshes the whole screen.
    Ref<ShopItemConfig> Item;

    Handle<Text> GemsField;     ///< Optional: the reward's amount.
    Handle<Text> CostField;     ///< Optional: the price; its parent is the price area.
    Handle<Text> CooldownText;  ///< Optional.
    Handle<engine::Image> CostIcon;
    Handle<SceneObject> Notification;
    Handle<SceneObject> NotificationFree;
    Handle<game::Button> ButtonAds;
    bool ForceBuyForAds = false;  ///< Sold only for ads, whatever the price says.
    Handle<game::Button> Button;  ///< Optional: the button on the card itself.
    Handle<SceneObject> IsBoughtPanel;
    Handle<SceneObject> DoubleFirstPurchasePanel;
    Handle<Text> DoubleFirstPurchaseText;
    Ref<game::RollConfig> RollConfig;  ///< Optional.
    Handle<Text> RollDescription;
    std::string RollString;  ///< A text key formatted with the attempts left.

    const Ref<ShopItemConfig>& Config() const { return Item; }

    /// Shows an item.
    void Init(Ref<ShopItemConfig> item);
    /// Redraws the card from its item.
    virtual void RefreshPrice();
    /// A card without an item is valid.
    virtual bool IsValid() const;
    virtual void OnTap();
    void OnTapAds();
    /// Its next purchase is granted twice: it doubles the first one, which has not been made.
    static bool FirstPurchaseDoubled(const ShopItemConfig& item);

protected:
    void WhenCreated() override;
    /// Whether the card or the item sells only for ads.
    bool AdsForced() const;
    /// The bought state the card shows.
    bool ShownAsBought() const;
    void SetActive(const Handle<SceneObject>& target, bool active) const;
    void ShowPriceArea(bool shown) const;

private:
    bool _bought = false;

    void RefreshRoll();
    void RefreshDoubleFirstPurchase();
    void UpdateAds(bool bought);
    void UpdateAdsLater();
};

}
