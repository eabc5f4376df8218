/*
 * Runs the gifts screen: a chest with its progress bar, and two lists of shared rewards drawn
 * through reusable rows. RebuildGifts copies the gifts out of the server connection's list, while
 * Refresh re-reads the chest and the loot and redraws both lists from what is held. On creation
 * the gifts already at hand are drawn first, then again once the request is answered. Because
 * Refresh does not re-read gifts, a gift collected in a row is marked in the local copy before it
 * runs.
 */
#include "meta/clans/ui/ClanGiftsUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanGiftPanelUI.h"
#include "meta/clans/ui/ClanLootPanelUI.h"
#include "meta/menu/RewardsTooltip.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/TabBarUI.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanGiftsUI, BehaviourWithPlayerProfile) {
    FIELD(Level);
    FIELD(ProgressText);
    FIELD(Progress);
    FIELD(NotificationChest);
    FIELD(NotificationLoot);
    FIELD(NotificationMembers);
    FIELD(InfoUI);
    FIELD(RewardsTooltip);
    FIELD(CollectChestButton);
    FIELD(LootGiftRef);
    FIELD(PurchaseGiftRef);
    FIELD(TabBarUI);
    METHOD(CollectChest);
    METHOD(CollectAll);
    METHOD(Info);
    METHOD(GoToTasks);
    METHOD(GoToShop);
}

namespace {

/// Shows as many rows as there are entries, made from the template under its parent and kept for reuse.
template <class Row, class Fill>
void ShowRows(const Handle<Row>& rowTemplate, std::vector<Handle<Row>>& rows, size_t count, const Fill& fill) {
    // The template is active while copies are made, so that they start out active, and is hidden
    // afterwards so that it does not appear as a row itself.
    rowTemplate->GetSceneObject().SetActive(true);
    while (rows.size() < count) {
        rows.push_back(Instantiate(rowTemplate, rowTemplate->GetTransform().Parent()));
    }
    rowTemplate->GetSceneObject().SetActive(false);
    // Rows are added but not removed: going from 5 entries to 3 keeps five rows and hides the last
    // two. The fill function is not called for such surplus rows, and a row it refuses is hidden
    // as well.
    for (size_t index = 0; index < rows.size(); ++index) {
        const bool shown = index < count && fill(static_cast<int>(index), *rows[index]);
        rows[index]->GetSceneObject().SetActive(shown);
    }
}

}

void ClanGiftsUI::WhenCreated() {
    RebuildGifts();
    const Handle<ClanGiftsUI> self(this);
    Profile().Server().Clan().RequestGifts([self](const std::vector<ClanGift>* gifts) {
        // The answer can arrive after the screen is gone, which the handle detects. A null list
        // leaves the gifts as already drawn.
        if (self && gifts) {
            self->RebuildGifts();
        }
    });
    Refresh();
    // The opening tab follows the badges, so this has to come after Refresh has set them. Loot
    // opens just when loot is waiting and no gift is; with both or neither waiting, the gifts tab
    // opens.
    LootSelected = NotificationLoot->IsActiveSelf() && !NotificationMembers->IsActiveSelf();
    TabBarUI->OnSelect = [self](int index) { return self && self->Select(index); };
    TabBarUI->Select(LootSelected ? 0 : 1, false);
}

void ClanGiftsUI::RebuildGifts() {
    // Emptied before it is handed over to be filled, so that entries from an earlier read do not
    // linger.
    Gifts.clear();
    const bool waiting = Profile().Clan().GetClanGifts(Profile().Server().Clan().Gifts, &Gifts);
    ShowGiftRows();
    NotificationMembers->SetActive(waiting);
}

void ClanGiftsUI::ShowGiftRows() {
    ShowRows(PurchaseGiftRef, GiftsUI, Gifts.size(),
             [this](int index, ClanGiftPanelUI& row) { return InitGift(index, row); });
}

void ClanGiftsUI::ShowLootRows() {
    ShowRows(LootGiftRef, LootsUI, Loots.size(),
             [this](int index, ClanLootPanelUI& row) { return InitLoot(index, row); });
}

bool ClanGiftsUI::InitGift(int index, ClanGiftPanelUI& row) {
    if (index < 0 || index >= static_cast<int>(Gifts.size())) {
        return false;
    }
    const Handle<ClanGiftsUI> self(this);
    row.OnCollected = [self](const ClanGift& collected) {
        if (self) {
            // Marking comes first because Refresh fills the rows from Gifts again; an unmarked
            // entry would bring its collect button back.
            self->MarkCollected(collected);
            self->Refresh();
        }
    };
    row.Init(Gifts[index]);
    return true;
}

void ClanGiftsUI::MarkCollected(const ClanGift& collected) {
    for (ClanGift& gift : Gifts) {
        // Sender and time together identify a gift, as the row holds a copy rather than the list's
        // entry. The loop runs on after a match, so equal pairs are all marked.
        if (gift.Sender == collected.Sender && gift.Timestamp == collected.Timestamp) {
            gift.Collected = true;
        }
    }
}

bool ClanGiftsUI::InitLoot(int index, ClanLootPanelUI& row) {
    if (index < 0 || index >= static_cast<int>(Loots.size())) {
        return false;
    }
    const Handle<ClanGiftsUI> self(this);
    row.OnCollected = [self] {
        if (self) {
            self->Refresh();
        }
    };
    row.Init(Loots[index]);
    return true;
}

void ClanGiftsUI::Refresh() {
    ClanComponent& clan = Profile().Clan();
    const ClanConfig::GiftsConfig::ChestReward* chest = clan.GiftChestReward();
    RewardsTooltip->SetTo(chest ? chest->Rewards : RewardList());
    Level->SetText(Localized("common.level", clan.Info().Level));
    const bool collectable = clan.CanCollectGiftChest();
    NotificationChest->SetActive(collectable);
    CollectChestButton->SetInteractable(collectable);
    // Button and tooltip exclude each other: a full chest can be collected, an unfinished one
    // previews its rewards.
    RewardsTooltip->Interactable = !collectable;
    const int target = clan.GiftChestPoints();
    ProgressText->SetText(engine::Format("{0}/{1}", clan.GiftProgress(), target));
    // A target of 0 would leave the bar without a range, so its maximum is at least 1; the text
    // still shows the real target.
    Progress->SetMaxValue(static_cast<float>(std::max(target, 1)));
    Progress->SetValue(static_cast<float>(clan.GiftProgress()));
    // Loot is read afresh on every refresh, so collected loot needs no marking of the kind gifts
    // get.
    Loots.clear();
    const bool loot = clan.GetClanLoot(&Loots);
    ShowLootRows();
    NotificationLoot->SetActive(loot);
    ShowGiftRows();
    NotificationMembers->SetActive(
        std::any_of(Gifts.begin(), Gifts.end(), [](const ClanGift& gift) { return !gift.Collected; }));
}

void ClanGiftsUI::RefreshProgress(int amount) {
    Refresh();
}

bool ClanGiftsUI::Select(int index) {
    // Nothing is redrawn here, since Refresh fills both lists whichever tab is open. The choice
    // decides what CollectAll collects.
    LootSelected = index == 0;
    return true;
}

void ClanGiftsUI::CollectChest() {
    const Ref<ReceivedRewards> received = Profile().Clan().CollectGiftChest();
    // Without a result there are no rewards to show, so the screen is just brought up to date.
    if (!received) {
        Refresh();
        return;
    }
    UI::ShowRewards(received.Get());
    Refresh();
    // Refresh turns the tooltip back on once the chest is no longer collectable. It is held off
    // until the deferred refresh, so that the press that collected the chest does not open it too.
    RewardsTooltip->Interactable = false;
    CallAfter(0.0f, &ClanGiftsUI::RefreshLater);
}

void ClanGiftsUI::RefreshLater() {
    Refresh();
}

void ClanGiftsUI::CollectAll() {
    ClanComponent& clan = Profile().Clan();
    const Ref<ReceivedRewards> received =
        LootSelected ? clan.CollectAllLoot() : clan.CollectAllGifts(Profile().Server().Clan().Gifts);
    if (!LootSelected) {
        // The listed gifts are copies: read them again, now collected.
        RebuildGifts();
    }
    UI::ShowRewards(received.Get());
    Refresh();
}

void ClanGiftsUI::Info() {
    UI::ShowPopup(InfoUI);
}

void ClanGiftsUI::GoToTasks() {
    UI::OpenWindow(OpenWindowType::OrderBoard);
}

void ClanGiftsUI::GoToShop() {
    UI::OpenWindow(OpenWindowType::ShopMainGems);
}

}
