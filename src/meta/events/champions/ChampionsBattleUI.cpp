/*
 * Runs the bracket screen. While it is open, each frame simulates the bracket, redraws the three
 * rows and offers the victory popup if a reward is waiting. Claiming stops that loop for good, and
 * destroying the screen marks the result as seen and closes a lost bracket.
 */
#include "meta/events/champions/ChampionsBattleUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/champions/ChampionsBattleComponent.h"
#include "meta/events/champions/ChampionsBattleSlotUI.h"
#include "meta/events/champions/ChampionsBattleVictoryUI.h"
#include "meta/menu/RewardsTooltip.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ChampionsBattleUI, Component) {
    FIELD(StageText).Optional();
    FIELD(TimerText).Optional();
    FIELD(ActivePanel).Optional();
    FIELD(LostPanel).Optional();
    FIELD(QuarterfinalSlots);
    FIELD(SemifinalSlots);
    FIELD(FinalSlots);
    FIELD(VictoryUITemplate).Optional();
    FIELD(CupTooltip).Optional();
    METHOD(ClaimAndClose);
    METHOD(CloseWindow);
}

void ChampionsBattleUI::Open() {
    // Draws at once, so the screen has content before its first frame update.
    Refresh();
    ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    if (!event) {
        return;
    }
    event->MarkSeen();
    if (CupTooltip && event->Config()) {
        CupTooltip->SetTo(event->Config()->WinRewards);
    }
    TryShowVictory();
}

void ChampionsBattleUI::EachFrame() {
    ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    // After a claim the rows keep what was last drawn, since neither simulation nor redraw runs
    // from here any more.
    if (RewardClaimed || !event) {
        return;
    }
    event->Simulate();
    Refresh();
    TryShowVictory();
}

void ChampionsBattleUI::Refresh() {
    const ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    if (!event || !event->Config()) {
        return;
    }
    if (ActivePanel) {
        ActivePanel->SetActive(!event->IsLost());
    }
    if (LostPanel) {
        LostPanel->SetActive(event->IsLost());
    }
    if (StageText) {
        const std::vector<std::string>& keys = event->Config()->StageLocalizationKeys;
        const int stage = event->Stage();
        // The stage index can reach past the list of names, and the text is then empty: with the
        // three default keys, stages 0 to 2 have a name and stage 3 has none.
        StageText->SetText(stage < static_cast<int>(keys.size()) ? Localized(keys[static_cast<size_t>(stage)])
                                                                 : std::string());
    }
    if (TimerText) {
        TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(event->StageTimeLeft()));
    }
    // A seat's place in the list is its position in the row, so the order set in the scene decides
    // who appears where. Unlike the optional parts, every listed seat must be set.
    for (size_t position = 0; position < QuarterfinalSlots.size(); ++position) {
        QuarterfinalSlots[position]->SetTo(event->GetQuarterfinalSlot(static_cast<int>(position)));
    }
    for (size_t position = 0; position < SemifinalSlots.size(); ++position) {
        SemifinalSlots[position]->SetTo(event->GetSemifinalSlot(static_cast<int>(position)));
    }
    for (size_t position = 0; position < FinalSlots.size(); ++position) {
        FinalSlots[position]->SetTo(event->GetFinalSlot(static_cast<int>(position)));
    }
}

void ChampionsBattleUI::TryShowVictory() {
    const ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    if (!event || !event->HasUnclaimedReward() || VictoryShown || !VictoryUITemplate) {
        return;
    }
    // Set before the popup is opened, because this runs every frame and would otherwise open
    // another one each time until the claim.
    VictoryShown = true;
    if (const Handle<ChampionsBattleVictoryUI> victory = UI::ShowPopup(VictoryUITemplate)) {
        victory->Init(this);
    }
}

void ChampionsBattleUI::ClaimAndClose() {
    if (RewardClaimed) {
        return;
    }
    // Set before anything else, so a second press does nothing and the frame loop stops before the
    // claim changes the event.
    RewardClaimed = true;
    ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    if (!event) {
        return;
    }
    const Ref<ReceivedRewards> received = event->ClaimReward();
    UI::ShowRewards(received.Get());
}

void ChampionsBattleUI::CloseWindow() {
    UI::ClosePopup(GetSceneObject());
}

void ChampionsBattleUI::WhenDestroyed() {
    ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    if (!event) {
        return;
    }
    // Marked again although opening did so, because a stage may have been resolved while the
    // player was watching.
    event->MarkSeen();
    // Only a loss is closed here; a won bracket is left alone, so its reward can still be claimed
    // if the screen goes away first.
    if (event->IsLost()) {
        event->Close();
    }
}

}
