/*
 * Shows the arena entry either locked, with the gate's text, or unlocked, with place, league and
 * tickets. WhenCreated picks the face and has RefreshUI fill the unlocked one. It then compares
 * the game's last battle result with a static copy shared by all panels, and a PvP result not yet
 * seen there leads straight on to StartLevel.
 */
#include "meta/pvp/PvpModePanel.h"

#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/campaign/result/BattleResult.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/pvp/PvpComponent.h"
#include "meta/pvp/PvpUI.h"
#include "presentation/localisation/Text.h"

#include <string>

namespace game {

DESCRIBE(PvpModePanel, Component) {
    FIELD(Notification).Optional();
    FIELD(UnlockedContainer);
    FIELD(LeagueIcon);
    FIELD(League);
    FIELD(Tickets);
    FIELD(LockedContainer);
    FIELD(LockedText);
    FIELD(UnactiveFade).Optional();
    FIELD(PvpUI);
    METHOD(StartLevel);
}

// The static outlives the panels that set it, so it has to be cleared here.
ON_RESET {
    PvpModePanel::LastBattleResult = nullptr;
}

void PvpModePanel::WhenCreated() {
    // Without a profile or an arena config the panel returns early and both containers stay as
    // they were set up.
    if (!HasProfile() || !Profile().Pvp().Config()) {
        return;
    }
    PvpComponent& pvp = Profile().Pvp();
    if (!pvp.Unlocked()) {
        UnlockedContainer->SetActive(false);
        if (UnactiveFade) {
            UnactiveFade->SetActive(false);
        }
        LockedContainer->SetActive(true);
        LockedText->SetText(pvp.Config()->Feature ? pvp.Config()->Feature->LockedDescription() : std::string{});
        return;
    }
    LockedContainer->SetActive(false);
    RefreshUI();
    const Ref<BattleResult>& result = Game::LastBattleResult();
    if (result && result != LastBattleResult && result->Type == BattleType::Pvp) {
        // Remembered before the screen opens: a panel created later, while this result is still
        // the last one, finds it equal and stays put.
        LastBattleResult = result;
        StartLevel();
    }
}

void PvpModePanel::RefreshUI() {
    PvpComponent& pvp = Profile().Pvp();
    if (!pvp.Unlocked()) {
        return;
    }
    const int tickets = pvp.GetAttemptsLeft();
    Tickets->SetText(std::to_string(tickets));
    if (Notification) {
        Notification->SetActive(pvp.NeedShowNotification(false));
    }
    // Place counts from zero, so 0 is shown as "1".
    League->SetText(std::to_string(pvp.Place() + 1));
    if (const Ref<LeagueConfig>& leagues = Profile().League().Config()) {
        LeagueIcon->SetSprite(leagues->GetLeagueIcon(pvp.Arena()));
    }
    if (UnactiveFade) {
        UnactiveFade->SetActive(tickets <= 0);
    }
}

void PvpModePanel::StartLevel() {
    UI::ShowPopup(PvpUI);
}

}
