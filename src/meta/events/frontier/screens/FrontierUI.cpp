/*
 * Runs the frontier's main screen: it mirrors the profile's frontier state into locks, badges and
 * a timer, and opens the sub-screens as popups. RefreshAll redraws everything at start and
 * whenever a popup closes, since a sub-screen may have changed what is shown here; between those
 * moments just the timer moves. The open methods check the unlock themselves and answer a locked
 * feature with the level it needs. Closing runs as a routine that swaps this screen for the main
 * menu behind the loading screen.
 */
#include "meta/events/frontier/screens/FrontierUI.h"

#include "core/routines/RoutineHelper.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/battlepass/BattlepassUI.h"
#include "meta/campaign/loading/LoadingScreen.h"
#include "meta/events/frontier/FrontierBattlePass.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierMarketProvider.h"
#include "meta/events/frontier/FrontierPartBattlePass.h"
#include "meta/events/frontier/FrontierPartCompetition.h"
#include "meta/events/frontier/FrontierPartOffer.h"
#include "meta/events/frontier/FrontierPartTreasury.h"
#include "meta/events/frontier/screens/FrontierCompetitionUI.h"
#include "meta/events/frontier/screens/FrontierLevelsUI.h"
#include "meta/events/frontier/screens/FrontierOfferUI.h"
#include "meta/events/frontier/screens/FrontierTreasuryUI.h"
#include "meta/events/frontier/screens/FrontierUpgradeUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/shop/MarketUI.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/tooltips/TextTooltip.h"

namespace game {

DESCRIBE(FrontierUI, Component) {
    FIELD(TimerText);
    FIELD(LevelsButton);
    FIELD(UpgradeButton);
    FIELD(ShopButton);
    FIELD(TreasuryButton);
    FIELD(CompetitionButton);
    FIELD(BattlePassButton);
    FIELD(OfferButton);
    FIELD(TreasuryUnlocked);
    FIELD(TreasuryLocked);
    FIELD(TreasuryIndicator).Optional();
    FIELD(CompetitionUnlocked);
    FIELD(CompetitionLocked);
    FIELD(CompetitionIndicator).Optional();
    FIELD(BattlePassUnlocked);
    FIELD(BattlePassLocked);
    FIELD(BattlePassIndicator).Optional();
    FIELD(OfferDailyIndicator).Optional();
    FIELD(InfoTooltip).Optional();
    FIELD(TreasuryUI);
    FIELD(LevelsUI);
    FIELD(UpgradeUI);
    FIELD(ShopUI);
    FIELD(BattlePassUI);
    FIELD(CompetitionUI);
    METHOD(Close);
}

FrontierComponent& FrontierUI::Frontier() const {
    // Needs a profile. RefreshLocks and RefreshIndicators rely on RefreshAll having tested for
    // one.
    return Profile().Frontier();
}

void FrontierUI::WhenCreated() {
    if (HasProfile()) {
        // Paired with OnPopupClosed in WhenDestroyed; keep the two in step.
        Frontier().OnPopupOpened();
    }
    // The event belongs to UI, not to this screen, so WhenDestroyed has to remove the handler or
    // it would outlive its object.
    UI::OnPopupClosed.Add(this, &FrontierUI::RefreshAll);
    LevelsButton->onClick().Add(this, &FrontierUI::OpenLevels);
    UpgradeButton->onClick().Add(this, &FrontierUI::OpenUpgrade);
    ShopButton->onClick().Add(this, &FrontierUI::OpenShop);
    TreasuryButton->onClick().Add(this, &FrontierUI::OpenTreasury);
    CompetitionButton->onClick().Add(this, &FrontierUI::OpenCompetition);
    BattlePassButton->onClick().Add(this, &FrontierUI::OpenBattlePass);
    OfferButton->onClick().Add(this, &FrontierUI::OpenOffer);
}

void FrontierUI::WhenStarted() {
    RefreshAll();
    if (OpenUpgradeOnReopen) {
        // The flag is static and survives the screen, so it is cleared before use; otherwise later
        // visits would open the upgrades too.
        OpenUpgradeOnReopen = false;
        OpenUpgrade();
    }
}

void FrontierUI::WhenDestroyed() {
    UI::OnPopupClosed.Remove(this, &FrontierUI::RefreshAll);
    if (HasProfile()) {
        Frontier().OnPopupClosed();
    }
}

void FrontierUI::EachFrame() {
    RefreshTimer();
}

void FrontierUI::RefreshAll() {
    if (!HasProfile()) {
        return;
    }
    RefreshTimer();
    RefreshLocks();
    RefreshIndicators();
    // The button is there only while an offer is active; OpenOffer checks again, as the offer may
    // end in between.
    OfferButton->GetSceneObject().SetActive(Frontier().Offer().GetActiveOffer() != nullptr);
    if (InfoTooltip) {
        InfoTooltip->SetTo(Localized("frontier_ui.info"));
    }
}

void FrontierUI::RefreshTimer() {
    // Called on each frame, so it tests for the profile itself instead of leaning on RefreshAll.
    if (!TimerText || !HasProfile()) {
        return;
    }
    TimerText->SetText(
        ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeOrFinishedString(Frontier().RemainTime()));
}

void FrontierUI::RefreshLocks() {
    // One flag drives both objects of a pair, so the open and the locked look can't show together.
    // The buttons themselves are left active, which lets a tap on a locked feature explain itself.
    const bool treasury = Frontier().Treasury().IsUnlocked();
    TreasuryUnlocked->SetActive(treasury);
    TreasuryLocked->SetActive(!treasury);
    const bool competition = Frontier().Competition().IsUnlocked();
    CompetitionUnlocked->SetActive(competition);
    CompetitionLocked->SetActive(!competition);
    const bool pass = Frontier().BattlePass().IsUnlocked();
    BattlePassUnlocked->SetActive(pass);
    BattlePassLocked->SetActive(!pass);
}

void FrontierUI::RefreshIndicators() {
    FrontierComponent& frontier = Frontier();
    ShowIndicator(OfferDailyIndicator, "OfferDailyIndicator", frontier.Offer().ClaimableDailyGifts() > 0);
    ShowIndicator(TreasuryIndicator, "TreasuryIndicator", frontier.Treasury().AvailableCount() > 0);
    ShowIndicator(CompetitionIndicator, "CompetitionIndicator", frontier.Competition().HasToCollect());
    // Two reasons share one badge: a reward to collect or a sale not yet seen. OpenBattlePass
    // marks the sale as viewed.
    const bool pass = frontier.BattlePass().HasToCollect() || frontier.BattlePass().HasUnseenSale();
    ShowIndicator(BattlePassIndicator, "BattlePassIndicator", pass);
}

void FrontierUI::ShowIndicator(const Handle<SceneObject>& indicator, const char* field, bool shown) {
    // The badges are optional fields; a missing one is logged by its field name and skipped, so
    // the others still update.
    if (!indicator) {
        Log::Warning(std::string("FrontierUI.") + field + " не прокинут на FrontierMain");
        return;
    }
    indicator->SetActive(shown);
}

void FrontierUI::ShowLockedMessage(int level) {
    UI::ShowGlobalMessage(Localized("frontier_ui.locked_until_level", level));
}

// --- The sub-screens ------------------------------------------------------------------------------------------------

void FrontierUI::OpenLevels() {
    UI::ShowPopup(LevelsUI);
}

void FrontierUI::OpenUpgrade() {
    const Handle<FrontierUpgradeUI> upgrade = UI::ShowPopup(UpgradeUI);
    if (upgrade) {
        // The upgrade screen only reports that coins are lacking; the answer, the offer, is given
        // here. The handle is tested because the callback is kept by another screen.
        upgrade->SetNotEnoughCoinsAction([self = Handle<FrontierUI>(this)] {
            if (self) {
                self->OpenOffer();
            }
        });
    }
}

void FrontierUI::OpenShop() {
    const Handle<MarketUI> shop = UI::ShowPopup(ShopUI);
    if (shop) {
        shop->SetTo(New<FrontierMarketProvider>(Frontier()));
    }
}

void FrontierUI::OpenTreasury() {
    // The tap is refused here with the level from the config, which has to match the level the
    // part itself unlocks at.
    if (!Frontier().Treasury().IsUnlocked()) {
        ShowLockedMessage(Frontier().Config()->TreasuryUnlockLevel);
        return;
    }
    UI::ShowPopup(TreasuryUI);
}

void FrontierUI::OpenCompetition() {
    if (!Frontier().Competition().IsUnlocked()) {
        ShowLockedMessage(Frontier().Config()->CompetitionUnlockLevel);
        return;
    }
    UI::ShowPopup(CompetitionUI);
}

void FrontierUI::OpenBattlePass() {
    FrontierPartBattlePass& pass = Frontier().BattlePass();
    if (!pass.IsUnlocked()) {
        ShowLockedMessage(Frontier().Config()->BattlePassUnlockLevel);
        return;
    }
    // Without a pass config nothing opens, and the sale stays unseen because the mark comes after
    // this test.
    if (!pass.Config()) {
        return;
    }
    pass.MarkSaleViewed();
    const Handle<BattlepassUI> window = UI::ShowPopup(BattlePassUI);
    if (window) {
        // Kept in the member because the window receives a plain handle, which doesn't own the
        // adapter; a local reference would let it die on return. Opening the pass again replaces
        // it.
        _battlePass = New<FrontierBattlePass>(Frontier());
        window->Init(Handle<IBattlePass>(_battlePass.Get()));
    }
}

void FrontierUI::OpenOffer() {
    const Ref<FrontierOfferConfig> offer = Frontier().Offer().GetActiveOffer();
    // The offer's window comes from the event's config rather than from a field of this screen, so
    // both the offer and the template may be absent.
    if (!offer || !Frontier().Config()->OfferUI) {
        return;
    }
    const Handle<FrontierOfferUI> popup = UI::ShowPopup(Frontier().Config()->OfferUI);
    if (popup) {
        popup->SetTo(offer);
    }
}

// --- Closing --------------------------------------------------------------------------------------------------------

void FrontierUI::Close() {
    RoutineHelper::LaunchRoutine(CloseRoutine());
}

Routine FrontierUI::CloseRoutine() {
    // Taken before the wait, since the screen may be destroyed during it. After the wait the
    // routine uses this local handle and no member.
    const Handle<SceneObject> screen(&GetSceneObject());
    // The loading screen has to be up before the screen is destroyed, or the swap would be
    // visible.
    co_yield LoadingScreen::Show(nullptr);
    if (screen) {
        Destroy(screen);
    }
    // Reached even when the screen is already gone, so the player still lands in the menu.
    Game::OpenMainMenu(nullptr, true);
}

}
