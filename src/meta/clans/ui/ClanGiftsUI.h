#pragma once

#include "meta/clans/ClanGift.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {

class Slider;

}

namespace game {

class Button;
class ClanGiftPanelUI;
class ClanLootPanelUI;
class RewardsTooltipShowTooltip;
class TabBarUI;
class Text;

/// The clan's gifts: the gift chest that fills with gift points, and two tabs of rewards that members share, the loot
/// of their boss victories and the gifts of their purchases.
class ClanGiftsUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> Level;
    Handle<Text> ProgressText;
    Handle<engine::Slider> Progress;
    Handle<SceneObject> NotificationChest;
    Handle<SceneObject> NotificationLoot;
    Handle<SceneObject> NotificationMembers;
    Handle<SceneObject> InfoUI;  ///< The info popup's template.
    Handle<RewardsTooltipShowTooltip> RewardsTooltip;
    Handle<game::Button> CollectChestButton;
    Handle<ClanLootPanelUI> LootGiftRef;
    Handle<ClanGiftPanelUI> PurchaseGiftRef;
    Handle<game::TabBarUI> TabBarUI;  ///< Tab 0 loot, tab 1 purchase gifts.
    std::vector<ClanGift> Gifts;
    std::vector<ClanLoot> Loots;
    bool LootSelected = true;
    /// The rows made from the two row templates, kept for reuse.
    std::vector<Handle<ClanGiftPanelUI>> GiftsUI;
    std::vector<Handle<ClanLootPanelUI>> LootsUI;

    void RebuildGifts();
    void Refresh();
    /// Called as gift points fly in; the amount is not used.
    void RefreshProgress(int amount);
    bool Select(int index);
    /// Fill the row of an index; whether it exists.
    bool InitGift(int index, ClanGiftPanelUI& row);
    bool InitLoot(int index, ClanLootPanelUI& row);
    /// A row collected its gift: the listed entry of the same sender and time is collected too.
    void MarkCollected(const ClanGift& collected);

    void CollectChest();
    void CollectAll();
    void Info();
    void GoToTasks();
    void GoToShop();

private:
    void WhenCreated() override;
    void RefreshLater();
    void ShowGiftRows();
    void ShowLootRows();
};

}
