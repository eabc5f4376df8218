#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/vip/VipConfig.h"

#include <vector>

namespace game {

class Button;
class ItemIconUI;
class Text;

/// One VIP card of the VIP shop: what buying gives, the daily reward, the bonuses, the price (with the sale price
/// during a sale), how long the card still runs and the claim or buy button. Every part but the buttons is optional.
class VipCardUI final : public BehaviourWithPlayerProfile {
public:
    Handle<ItemIconUI> PruchaseReward;
    Handle<ItemIconUI> DailyReward;
    Handle<ItemIconUI> DailyReward2;
    Handle<Text> IdleChestBonus;
    Handle<Text> EnergyBonus;
    Handle<Text> PatrolHours;
    Handle<Text> FreeSkillChangeInRollbackChain;
    Handle<Text> MaxShovelsBonus;
    Handle<SceneObject> QuickMining;
    Handle<Text> Price;
    Handle<Text> PriceSale;
    Handle<Text> PriceSaleNew;
    Handle<SceneObject> SaleNotification;
    Handle<Text> Timer;
    Handle<Text> TimerDaily;
    Handle<SceneObject> Claimed;
    Handle<game::Button> ButtomClaim;
    Handle<game::Button> ButtomBuy;
    std::vector<Handle<SceneObject>> PermanentObjects;
    std::vector<Handle<SceneObject>> TimeObjects;
    VipConfig::Level Level;

    void Init(const VipConfig::Level& level);
    /// Redraws the times and which of claim, claimed and buy shows.
    void UpdateTimer();
    void OnClaim();
    void OnBuy();

private:
    void FillRewards();
    void FillBonuses();
    void FillPrice();
    void ShowPermanence(bool permanent);
};

}
