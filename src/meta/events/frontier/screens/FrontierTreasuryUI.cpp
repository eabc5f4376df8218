/*
 * Draws the treasury from the profile and turns taps into claims. Refresh copies the state into
 * the widgets, filling pooled tiles through ShowItem; it runs at start and again after a claim. A
 * tap on a tile and the collect button both ask the treasury part for rewards, show what came back
 * and refresh. The screen keeps no progress of its own.
 */
#include "meta/events/frontier/screens/FrontierTreasuryUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartTreasury.h"
#include "meta/events/frontier/screens/FrontierTreasuryItemUI.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/layout/ScrollRectExtensions.h"

#include <algorithm>
#include <string>

namespace game {

DESCRIBE(FrontierTreasuryUI, Component) {
    FIELD(ScrollView);
    FIELD(CollectButton);
    FIELD(CloseButton);
    FIELD(ProgressSlider);
    FIELD(LevelText);
    METHOD(CollectUnlocked);
    METHOD(Close);
}

void FrontierTreasuryUI::WhenCreated() {
    // The pool needs its parent before WhenStarted, whose Refresh takes tiles from it.
    _items.Init(ScrollView->Content);
    CollectButton->onClick().Add(this, &FrontierTreasuryUI::CollectUnlocked);
    CloseButton->onClick().Add(this, &FrontierTreasuryUI::Close);
}

void FrontierTreasuryUI::WhenStarted() {
    Refresh();
    // Runs after Refresh, as the tile to scroll to has to exist first.
    ScrollToFirstAvailable();
}

void FrontierTreasuryUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    FrontierComponent& frontier = Profile().Frontier();
    FrontierPartTreasury& treasury = frontier.Treasury();
    const std::int32_t collected = treasury.CollectedCount();
    const std::int32_t unlocked = treasury.CalcUnlocked();
    bool waitingShown = false;
    for (std::int32_t index = 0; index < treasury.RewardCount(); ++index) {
        // The two counts split the list: with 2 collected and 5 unlocked, indices 0 and 1 are
        // taken, 2 to 4 wait and the rest are locked. Index 2 alone gets the effect and the tap.
        const bool waiting = collected <= index && index < unlocked;
        ShowItem(index, waiting && !waitingShown);
        waitingShown = waitingShown || waiting;
    }
    _items.DisableStartsWith(treasury.RewardCount());
    ProgressSlider->GetTransform().SetAsLastSibling();
    LevelText->SetText(std::to_string(frontier.CompletedLevel()));
    ProgressSlider->SetValueWithoutNotify(treasury.Progress());
    // The two conditions are opposites, so exactly one of the buttons shows.
    CollectButton->GetSceneObject().SetActive(treasury.AvailableCount() > 0);
    CloseButton->GetSceneObject().SetActive(treasury.AvailableCount() < 1);
}

void FrontierTreasuryUI::ShowItem(std::int32_t index, bool firstWaiting) {
    FrontierComponent& frontier = Profile().Frontier();
    FrontierPartTreasury& treasury = frontier.Treasury();
    const Handle<FrontierTreasuryItemUI> tile = _items.Get(index);
    tile->LevelText->SetText(std::to_string(treasury.RewardLevel(index)));
    const Ref<RewardsList>& entry = frontier.Config()->TreasuryRewards[static_cast<std::size_t>(index)];
    const bool hasReward = entry && !entry->Rewards.empty();
    tile->Item->GetSceneObject().SetActive(hasReward);
    Callback onTap;
    if (firstWaiting) {
        // The icon keeps this callback, so it holds a handle and tests it in case the screen is
        // gone by the time of the tap.
        onTap = [self = Handle<FrontierTreasuryUI>(this), index] {
            if (self) {
                self->Collect(index);
            }
        };
    }
    if (hasReward) {
        tile->Item->Init(entry->Rewards.front());
        // Set even when empty: tiles are reused, and the one just claimed would otherwise keep its
        // old claim.
        tile->Item->SetOnTapAction(onTap);
    }
    tile->CollectedMark->SetActive(index < treasury.CollectedCount());
    tile->LockedMark->SetActive(index >= treasury.CalcUnlocked());
    if (tile->ClaimEffect) {
        tile->ClaimEffect->SetActive(firstWaiting);
    }
}

void FrontierTreasuryUI::Collect(std::int32_t index) {
    // The part takes a one-based number, so tile 0 asks for 1.
    const Ref<ReceivedRewards> received = Profile().Frontier().Treasury().Collect(index + 1);
    if (received) {
        UI::ShowRewards(received.Get());
    }
    Refresh();
}

void FrontierTreasuryUI::CollectUnlocked() {
    const Ref<ReceivedRewards> received = Profile().Frontier().Treasury().CollectUnlocked();
    if (received) {
        UI::ShowRewards(received.Get());
    }
    Refresh();
}

void FrontierTreasuryUI::ScrollToFirstAvailable() {
    const std::int32_t count = Profile().Frontier().Treasury().RewardCount();
    if (count < 1) {
        return;
    }
    // The scroll needs the positions of tiles that Refresh has just placed.
    engine::Layout::Rebuild(GetSceneObject());
    const std::int32_t collected = Profile().Frontier().Treasury().CollectedCount();
    // With all 5 of 5 collected the index would be 5, so it stops at 4, the last tile.
    ScrollRectExtensions::ScrollToChild(ScrollView, std::min(collected, count - 1), true);
}

void FrontierTreasuryUI::Close() {
    Destroy(GetSceneObject());
}

}
