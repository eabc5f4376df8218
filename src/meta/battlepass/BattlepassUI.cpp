/*
 * Drives the pass window and feeds its own list. Init stores the pass; the opening routine then
 * lets the pass catch up, draws the window and scrolls to the level of interest. Refresh is the
 * common redraw path: collecting, purchases and the level cells' callbacks lead to it, and it
 * reloads the list, which in turn asks this class for cell count, sizes and views. Purchases of
 * either paid track share one popup.
 */
#include "meta/battlepass/BattlepassUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "meta/battlepass/BattlePassFinalRewardUI.h"
#include "meta/battlepass/BattlePassPurchaseButton.h"
#include "meta/battlepass/BattlepassBuyUI.h"
#include "meta/battlepass/BattlepassRewardUI.h"
#include "meta/battlepass/IBattlePass.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(BattlepassUI, Component) {
    FIELD(Progress);
    FIELD(ProgressText);
    FIELD(LevelText);
    FIELD(SeasonText);
    FIELD(SeasonTitleText);
    FIELD(BattlepassBuyUI);
    FIELD(TimerText);
    FIELD(PointIcon);
    FIELD(CanCollectObjects).Optional();
    FIELD(LockedPremiumObjects).Optional();
    FIELD(LockedPremium2Objects).Optional();
    FIELD(SaleObjects).Optional();
    FIELD(BattlepassReward);
    FIELD(BattlepassRewardHeight);
    FIELD(BattlepassFinalReward);
    FIELD(ButtonPremium);
    FIELD(ButtonPremium2);
    FIELD(Scroller);
    METHOD(OnClose);
    METHOD(OnActivatePremium);
    METHOD(OnActivatePremium2);
    METHOD(OnCollectExtra);
    METHOD(OnCollectAll);
}

namespace {

// Empty slots in a list are skipped, and an empty list does nothing, so the optional object fields
// can stay unset.
void ShowAll(const std::vector<Handle<SceneObject>>& objects, bool shown) {
    for (const Handle<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

}

void BattlepassUI::WhenCreated() {
    Scroller->SetSource(this);
}

void BattlepassUI::WhenStarted() {
    StartRoutine(OpenAtReward(this));
}

// Static and given a handle instead of using this, so that after the pause it can tell whether the
// window still exists.
Routine BattlepassUI::OpenAtReward(Handle<BattlepassUI> window) {
    if (!window->Pass) {
        co_return;
    }
    // Runs before the first Refresh so that levels owed to the player are already counted in what
    // is drawn.
    window->Pass->Check();
    window->Refresh();
    co_yield NextFrame;
    // The window may have been destroyed during the frame spent waiting, so the handle is tested
    // again before any member is touched.
    if (!window || !window->Pass) {
        co_return;
    }
    int32_t index = window->Pass->GetRewardIndex();
    // With nothing to collect, the list opens at the current level. Levels count from 1 and cells
    // from 0, so level 5 becomes index 4, and with a cell height of 300 the scroll position is
    // 1200.
    if (index == -1) {
        index = window->Pass->Level() - 1;
    }
    window->Scroller->SetScrollPosition(window->BattlepassRewardHeight * static_cast<float>(index));
}

void BattlepassUI::Init(Handle<IBattlePass> pass) {
    Pass = pass;
}

void BattlepassUI::Refresh() {
    if (!Pass) {
        return;
    }
    const IBattlePassConfig& config = Pass->Config();
    // Thresholds are cumulative, so the bar runs from the points that opened the current level to
    // those that complete it. With lo 300, hi 500 and 380 points, the slider stands at 380 between
    // 300 and 500, while the text counts from the level's start and reads 80/200.
    const int32_t lo = config.GetLevelPoints(Pass->Level() - 1);
    const int32_t hi = config.GetLevelPoints(Pass->Level());
    PointIcon->SetSprite(config.Icon());
    Progress->SetMinValue(static_cast<float>(lo));
    Progress->SetMaxValue(static_cast<float>(hi));
    Progress->SetValue(static_cast<float>(Pass->Points()));
    // Right after a new season the points lie below the level's threshold until the next start lifts them.
    ProgressText->SetText(Format("{0}/{1}", std::max(0, Pass->Points() - lo), hi - lo));
    LevelText->SetText(Format("{0}", Pass->Level()));
    SeasonText->SetText(Localized("battle_pass.season_number", Pass->Season()));
    SeasonTitleText->SetText(Localized(config.Title()));
    ShowAll(CanCollectObjects, Pass->HasReward());
    ShowAll(LockedPremiumObjects, !Pass->HasPass());
    ShowAll(LockedPremium2Objects, !Pass->HasPass2());
    RefreshPurchaseButtons();
    ShowAll(SaleObjects, Pass->HasSale());
    // Refresh runs many times in a window's life; without this cancel each run would add another
    // repeating timer.
    CancelCall(&BattlepassUI::RefreshTimer);
    RefreshTimer();
    CallRepeating(1.0f, 1.0f, &BattlepassUI::RefreshTimer);
    // Passing the present position back keeps the player's place in the ladder through the reload.
    Scroller->ReloadData(Scroller->NormalizedScrollPosition());
}

void BattlepassUI::RefreshTimer() {
    if (Pass) {
        TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(Pass->RemainSeconds()));
    }
}

void BattlepassUI::RefreshPurchaseButtons() {
    RefreshPurchaseButton(*ButtonPremium);
    RefreshPurchaseButton(*ButtonPremium2);
}

// Needs a pass, as it dereferences Pass untested. The button's content is refreshed even when an
// owned track hides it.
void BattlepassUI::RefreshPurchaseButton(BattlePassPurchaseButton& button) {
    const bool owned = Pass->OwnsTrack(button.RewardType());
    button.GetSceneObject().SetActive(!owned);
    button.Refresh(*Pass);
}

void BattlepassUI::OnActivatePremium() {
    OpenPurchasePopup(BattlePassRewardType::Premium);
}

void BattlepassUI::OnActivatePremium2() {
    OpenPurchasePopup(BattlePassRewardType::Premium2);
}

void BattlepassUI::OpenPurchasePopup(BattlePassRewardType type) {
    const Handle<SceneObject> popup = UI::ShowPopup(BattlepassBuyUI);
    if (!popup) {
        return;
    }
    // The callback holds a handle and tests it, so a purchase finishing after the window has
    // closed does not touch a destroyed object.
    popup->GetComponent<game::BattlepassBuyUI>()->Init(
        Pass, type,
        [window = Handle<BattlepassUI>(this)] {
            if (window) {
                window->Refresh();
            }
        },
        "BattlePass");
}

// While the extra reward is locked, the same button offers the Premium track instead of
// collecting.
void BattlepassUI::OnCollectExtra() {
    if (!Pass->IsExtraRewardUnlocked()) {
        OpenPurchasePopup(BattlePassRewardType::Premium);
        return;
    }
    // The extra reward goes through the same call as a ladder reward, with the current level as
    // the index and Premium as the track.
    const Ref<ReceivedRewards> received = Pass->CollectReward(Pass->Level(), BattlePassRewardType::Premium);
    UI::ShowRewards(received.Get());
    Refresh();
}

void BattlepassUI::OnCollectAll() {
    const Ref<ReceivedRewards> received = Pass->CollectAllReward();
    UI::ShowRewards(received.Get());
    Refresh();
}

void BattlepassUI::OnClose() {
    Destroy(GetSceneObject());
    if (Pass) {
        Pass->MarkPointsSeen();
    }
}

// Answering 0 before Init keeps the list from asking for sizes and views, both of which
// dereference Pass. With 30 levels and an extra reward there are 31 cells: 0 to 29 are levels and
// 30 is the extra reward.
int BattlepassUI::GetNumberOfCells() {
    if (!Pass) {
        return 0;
    }
    const IBattlePassConfig& config = Pass->Config();
    return config.LevelCount() + (config.HasExtraReward() ? 1 : 0);
}

float BattlepassUI::GetCellViewSize(int dataIndex) {
    if (dataIndex < Pass->Config().LevelCount()) {
        return BattlepassRewardHeight;
    }
    // Measured on the template, so the size is known before any such cell has been made.
    return BattlepassFinalReward->GetRectTransform().Size().Y;
}

Handle<engine::ListCell> BattlepassUI::GetCellView(engine::RecyclingList& list, int dataIndex) {
    if (dataIndex < Pass->Config().LevelCount()) {
        const Handle<BattlepassRewardUI> cell = list.GetCellView(BattlepassReward);
        const Handle<BattlepassUI> window(this);
        // Runs on every request, because a cell from the list may have shown another level before.
        // The callbacks hold a handle to the window for the same reason as the purchase popup's.
        cell->Init(
            Pass, dataIndex,
            [window] {
                if (window) {
                    window->Refresh();
                }
            },
            [window](BattlePassRewardType type) {
                if (window) {
                    window->OpenPurchasePopup(type);
                }
            });
        return cell;
    }
    const Handle<BattlePassFinalRewardUI> cell = list.GetCellView(BattlepassFinalReward);
    cell->Init(Pass);
    return cell;
}

}
