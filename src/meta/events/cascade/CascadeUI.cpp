/*
 * Runs the cascade event's popup: it writes the current event's texts, prices, progress and season
 * standing into the widgets and serves as the data source of the stage list. WhenCreated wires the
 * buttons and the list, WhenStarted fills the screen, and later changes are redrawn through
 * Refresh. A tapped reward comes back through Collect and the buy button through Purchase; both
 * change the event, show the rewards received and then refresh. The event is looked up again for
 * each operation rather than kept in a field.
 */
#include "meta/events/cascade/CascadeUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "meta/events/cascade/CascadeStageUI.h"
#include "meta/events/cascade_season/CascadeSeasonComponent.h"
#include "meta/halloffame/HallOfFameComponent.h"
#include "meta/leagues/screens/LeaderboardUI.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/ShardSeasons.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(CascadeUI, Component) {
    FIELD(ModalWindow);
    FIELD(Title);
    FIELD(Description);
    FIELD(TimerText);
    FIELD(CloseButtons).Optional();
    FIELD(Splash).Optional();
    FIELD(PurchaseButtonContainer);
    FIELD(PurchaseButton);
    FIELD(PurchaseButtonText);
    FIELD(SaleContainer).Optional();
    FIELD(OldPriceText).Optional();
    FIELD(NewPriceText).Optional();
    FIELD(StageProgress);
    FIELD(StageProgressText);
    FIELD(StageProgressScoreIcon).Optional();
    FIELD(StageUI);
    FIELD(Scroller);
    FIELD(LeadeboardsUI).Optional();
    FIELD(TextShowTooltip).Optional();
    FIELD(SeasonPanel).Optional();
    FIELD(SeasonText).Optional();
    FIELD(SeasonWeekText).Optional();
    FIELD(SeasonScoreText).Optional();
    METHOD(Close);
    METHOD(Purchase);
    METHOD(ShowLeaderboards);
}

namespace {

constexpr int SecondsInWeek = 604800;

}

void CascadeUI::WhenCreated() {
    PurchaseButton->onClick().Add(this, &CascadeUI::Purchase);
    // The list may hold unset entries, which are passed over.
    for (const Handle<game::Button>& button : CloseButtons) {
        if (button) {
            button->onClick().Add(this, &CascadeUI::Close);
        }
    }
    // From here on the list takes its cell count, cell height and cells from the three methods at
    // the end of the class.
    Scroller->SetSource(this);
}

void CascadeUI::WhenStarted() {
    // Has to be set before Refresh, which returns at once while it is false.
    IsStarted = true;
    if (CascadeComponent* event = CascadeComponent::Current()) {
        event->PopupOpened();
    }
    Refresh();
    // Refresh has just written the remaining time, so the first repeat can wait a second.
    CallRepeating(1.0f, 1.0f, &CascadeUI::RefreshTimer);
    // Comes after Refresh so that the list has loaded its cells before it is told to jump to one.
    ScrollToDesiredStage();
}

void CascadeUI::WhenDestroyed() {
    RefreshableUI::WhenDestroyed();
    // Balances the PopupOpened call of WhenStarted; the event is tested again because it may be
    // gone by the time the screen is destroyed.
    if (CascadeComponent* event = CascadeComponent::Current()) {
        event->PopupClosed();
    }
}

int CascadeUI::DesiredStageIndex() const {
    const CascadeComponent* event = CascadeComponent::Current();
    if (!event) {
        return 0;
    }
    const int waiting = event->GetFirstNotCollectedStageIndex();
    // A negative index means that no reward is waiting, and the last passed stage is taken
    // instead: active stage 4 gives 3. Active stage 0 gives -1, which ScrollToDesiredStage raises
    // to 0.
    return waiting >= 0 ? waiting : event->ActiveStage() - 1;
}

void CascadeUI::ScrollToDesiredStage() {
    const int cells = GetNumberOfCells();
    // With no cells the upper bound below would be -1, under the lower bound of 0, and std::clamp
    // requires the bounds to be in order.
    if (cells < 1) {
        return;
    }
    Scroller->JumpToDataIndex(std::clamp(DesiredStageIndex(), 0, cells - 1));
}

// Does nothing until WhenStarted has run. The text, purchase and progress helpers use the current
// event without testing it, so they must be reached through this check.
void CascadeUI::Refresh() {
    if (!IsStarted || !CascadeComponent::Current()) {
        return;
    }
    RefreshTexts();
    RefreshPurchase();
    RefreshStageProgress();
    // Handing back the current scroll position keeps the player's place in the list when a reward
    // is taken or the track is bought.
    Scroller->ReloadData(Scroller->NormalizedScrollPosition());
    RefreshSeason();
    RefreshTimer();
}

void CascadeUI::RefreshTexts() {
    const Ref<CascadeTypeConfig> variant = CascadeComponent::Current()->TypeConfig();
    // Without a variant the texts and the splash stay as they were.
    if (!variant) {
        return;
    }
    if (Splash && variant->Splash) {
        Splash->SetSprite(variant->Splash);
    }
    Title->SetText(Localized(variant->Title));
    if (TextShowTooltip) {
        TextShowTooltip->SetText(Localized(variant->Info));
    }
    Description->SetText(Localized(variant->Description));
}

void CascadeUI::RefreshPurchase() {
    CascadeComponent& event = *CascadeComponent::Current();
    const bool bought = event.Purchased();
    PurchaseButtonContainer->SetActive(!bought);
    PurchaseButtonText->SetText(Purchaser::GetPrice(event.GetPriceTier()));
    // The sale look needs its container. On a screen without one the plain button remains, and its
    // text already carries the price of the tier in force, sale or not.
    const bool sale = event.HasSale() && SaleContainer && !bought;
    if (sale) {
        PurchaseButtonText->GetSceneObject().SetActive(false);
        SaleContainer->SetActive(true);
        // The old price comes from the config's regular tier, the new one from the tier the event
        // charges now.
        OldPriceText->SetText(Purchaser::GetPrice(event.Config()->Tier));
        NewPriceText->SetText(Purchaser::GetPrice(event.GetPriceTier()));
        return;
    }
    // Undoes the sale look, since a sale may have been shown at an earlier refresh.
    PurchaseButtonText->GetSceneObject().SetActive(true);
    if (SaleContainer) {
        SaleContainer->SetActive(false);
    }
}

void CascadeUI::RefreshStageProgress() {
    const CascadeComponent& event = *CascadeComponent::Current();
    // ActiveStageProgress is a fraction of the stage, so the slider's range is set to 0 to 1
    // before the value goes in.
    StageProgress->SetMinValue(0.0f);
    StageProgress->SetMaxValue(1.0f);
    StageProgress->SetValue(event.ActiveStageProgress());
    StageProgressText->SetText(event.ActiveStageProgressText());
    const Ref<CascadeTypeConfig> variant = event.TypeConfig();
    if (StageProgressScoreIcon && variant && variant->ScoreIcon) {
        StageProgressScoreIcon->SetSprite(variant->ScoreIcon);
    }
}

int CascadeUI::SeasonWeeks(int start, int end) {
    // Integer division drops an unfinished week: 28 days, or 2419200 seconds, give 4, and 30 days
    // give 4 as well.
    return (end - start) / SecondsInWeek;
}

int CascadeUI::SeasonCurrentWeek(int start, int end, int now) {
    // Counts back from the end by the whole weeks left. Ten days into a 28-day season 18 days
    // remain, which is 2 whole weeks, so the result is 4 - 2 = 2; with less than a week left it is
    // 4.
    return SeasonWeeks(start, end) - (end - now) / SecondsInWeek;
}

void CascadeUI::RefreshSeason() {
    // The panel is optional, and without it the season's other texts are not updated either.
    if (!SeasonPanel) {
        return;
    }
    CascadeSeasonComponent& season = Profile().CascadeSeason();
    // A player kept out of the hall of fame sees no season standing.
    const bool shown = season.IsActive() && !Profile().HallOfFame().IsPlayerLocked();
    SeasonPanel->SetActive(shown);
    if (!shown) {
        return;
    }
    if (SeasonScoreText) {
        const Ref<LeagueComponent::Leaderboard> record =
            Profile().League().GetLeaderboard(LeaderboardType::CascadeSeason);
        // A player with no season record yet is shown a score of 0.
        SeasonScoreText->SetText(engine::Format("{0}", record ? record->Score : 0));
    }
    if (SeasonText) {
        // The added 1 makes the shown number start at one: an activation number of 0 with a shift
        // of 0 reads as season 1.
        SeasonText->SetText(Localized("cascade_ui.season", season.ActivatedNum() + ShardSeasons::PlayerShift() + 1));
    }
    if (SeasonWeekText) {
        const int start = season.StartTimestamp();
        const int end = season.EndTimestamp();
        const int now = TimeComponent::TimestampWithUtcOffset();
        SeasonWeekText->SetText(
            Localized("cascade_ui.season_weeks", SeasonCurrentWeek(start, end, now), SeasonWeeks(start, end)));
    }
}

void CascadeUI::RefreshTimer() {
    CascadeComponent* event = CascadeComponent::Current();
    // Tests the event itself because the repeating call comes here directly, past the check in
    // Refresh.
    if (event && TimerText) {
        TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(event->RemainTime()));
    }
}

void CascadeUI::Purchase() {
    CascadeComponent* event = CascadeComponent::Current();
    if (!event || !event->Config() || !event->Config()->InAppConfig) {
        return;
    }
    const CascadeComponent::SaleType sale = event->Sale();
    // The payload is empty at the regular price and otherwise the sale's number as text, the form
    // that CascadeInAppConfig::SaleOf parses for analytics.
    const std::string payload =
        sale == CascadeComponent::SaleType::None ? std::string() : engine::Format("{0}", static_cast<int>(sale));
    const Handle<CascadeUI> self(this);
    // The purchase may finish after the popup is gone, so the callback looks the event up again
    // and holds the screen by a handle. Opening the track and showing the rewards don't depend on
    // the screen; just the refresh does.
    Purchaser::Buy(event->Config()->InAppConfig, payload, event->GetPriceTier(),
                   [self](const Ref<Purchaser::Purchase>& purchase) {
                       CascadeComponent* bought = CascadeComponent::Current();
                       if (purchase && bought) {
                           const Ref<ReceivedRewards> received = bought->Purchase();
                           UI::ShowRewards(received.Get());
                           if (self) {
                               self->Refresh();
                           }
                       }
                       return true;
                   });
}

void CascadeUI::Collect(int stageIndex, bool paid, Handle<engine::Transform> tapped) {
    CascadeComponent* event = CascadeComponent::Current();
    if (!event) {
        return;
    }
    const Ref<ReceivedRewards> received = event->CollectStage(stageIndex, paid);
    // The tapped icon's transform goes along with the rewards, so it has to be handed over before
    // Refresh reloads the cells.
    UI::ShowRewards(received.Get(), {}, {}, false, tapped);
    Refresh();
}

void CascadeUI::Close() {
    ModalWindow->Close();
}

void CascadeUI::ShowLeaderboards() {
    const Ref<LeagueComponent::Leaderboard> board = Profile().League().GetLeaderboard(LeaderboardType::Cascade);
    // A board that is missing or has no name yet opens no popup.
    if (!board || board->Name().empty()) {
        return;
    }
    const CascadeComponent* event = CascadeComponent::Current();
    const Ref<CascadeTypeConfig> variant = event ? event->TypeConfig() : nullptr;
    // The popup is initialised only if one was really opened; its score icon may be null when
    // there is no variant.
    if (const Handle<LeaderboardUI> popup = UI::ShowPopup(LeadeboardsUI)) {
        popup->Init(board, nullptr, variant ? variant->ScoreIcon : nullptr);
    }
}

int CascadeUI::GetNumberOfCells() {
    const CascadeComponent* event = CascadeComponent::Current();
    return event ? event->StageCount() : 0;
}

float CascadeUI::GetCellViewSize(int) {
    // The height is read from the StageUI template and the index is ignored, so all rows are
    // equally high.
    return StageUI->GetRectTransform().Size().Y;
}

Handle<engine::ListCell> CascadeUI::GetCellView(engine::RecyclingList& list, int dataIndex) {
    // The cell may have served another stage before, so SetTo has to run on each request to give
    // it the new index and action.
    const Handle<CascadeStageUI> cell = list.GetCellView(StageUI);
    const Handle<CascadeUI> self(this);
    // The cell keeps this action, so it holds the screen by a handle and a tap after the screen is
    // gone does nothing.
    cell->SetTo(dataIndex, [self](int stageIndex, bool paid, Handle<engine::Transform> tapped) {
        if (self) {
            self->Collect(stageIndex, paid, tapped);
        }
    });
    return cell;
}

}
