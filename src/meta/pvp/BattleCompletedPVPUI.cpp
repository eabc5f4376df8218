/*
 * Settles the finished arena battle when the screen is created, shows its outcome, and holds a
 * pause until the player leaves. WhenCreated closes at once if there is no finished battle;
 * otherwise it ends the level in the main chain, then in the arena component, and fills the
 * panels. WhenStarted takes the pause; Close gives it back, destroys the screen and opens the main
 * menu with a BattleResult.
 */
#include "meta/pvp/BattleCompletedPVPUI.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/MarksOnScreenUI.h"
#include "core/services/TimeController.h"
#include "engine/reflect/Describe.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/result/BattleResult.h"
#include "meta/menu/ItemListUI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/pvp/BattleCompletedPVPParticipantUI.h"
#include "meta/pvp/PvpComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

namespace game {

DESCRIBE(BattleCompletedPVPUI, BehaviourWithPlayerProfile) {
    FIELD(WinPanel);
    FIELD(LosePanel);
    FIELD(Rewards);
    FIELD(Me);
    FIELD(Opp);
    METHOD(Close);
    METHOD(OnNext);
}

namespace {

bool HasBattle() {
    // Active must be tested first, and callers rely on Hero being set when this returns true.
    return Battle::Active && Battle::Active->Hero && Battle::Active->Arena;
}

}

/// A battle left before its end has nothing to show.
void BattleCompletedPVPUI::WhenCreated() {
    if (!HasBattle() || Battle::Active->Hero->BattleStats->Result == BattleStats::Results::None) {
        Close();
        return;
    }
    Battle& battle = *Battle::Active;
    battle.Hero->BattleStats->CanSave = true;
    const bool win = battle.Hero->BattleStats->Result == BattleStats::Results::Win;
    WinPanel->SetActive(win);
    LosePanel->SetActive(!win);
    Profile().MainChain().EndLevel(battle);
    Profile().Pvp().EndLevel();
    Rewards->GetSceneObject().SetActive(win);
    if (win && Profile().Pvp().Config()) {
        Rewards->Init(Profile().Pvp().Config()->WinBattleRewards, false);
    }
    ShowParticipants(win);
}

void BattleCompletedPVPUI::ShowParticipants(bool win) {
    PvpComponent& pvp = Profile().Pvp();
    const std::optional<PvpOpponentsResponse::Opponent>& opponent = pvp.Opponent();
    // Without a recorded opponent there are no point changes to show for either side, so both rows
    // are hidden.
    Me->GetSceneObject().SetActive(opponent.has_value());
    Opp->GetSceneObject().SetActive(opponent.has_value());
    if (!opponent) {
        return;
    }
    Me->Init(Profile().Avatar().Name(), Profile().Avatar().Icon(), pvp.Score(),
             win ? opponent->Me.Win : opponent->Me.Lose);
    const Ref<PublicPlayerInfo> card = Profile().Server().Players().GetShortPlayerInfo(opponent->Id);
    // The opponent's outcome is the reverse of the player's, so a win here takes its Lose change.
    // Without a player card the name is empty and the avatar -1.
    Opp->Init(card ? card->Name : std::string{}, card ? card->Avatar : -1, opponent->Score,
              win ? opponent->Opp.Lose : opponent->Opp.Win);
}

void BattleCompletedPVPUI::WhenStarted() {
    MarksOnScreenUI::SetMarksEnabled(false);
    TimeController::Instance().Pause(this);
}

void BattleCompletedPVPUI::WhenDestroyed() {
    // Covers destruction that does not pass through Close, so the pause taken under this object
    // does not outlive it.
    TimeController::Instance().Unpause(this);
}

void BattleCompletedPVPUI::OnNext() {
    Close();
}

void BattleCompletedPVPUI::Close() {
    TimeController::Instance().Unpause(this);
    Destroy(GetSceneObject());
    const Ref<BattleResult> result = New<BattleResult>();
    // With no battle the result keeps its default type and outcome, and the menu is opened all the
    // same.
    if (HasBattle()) {
        result->Type = Battle::Active->Type();
        result->Results = Battle::Active->Hero->BattleStats->Result;
    }
    result->RewardsToShow = New<ReceivedRewards>();
    Game::OpenMainMenu(result, true);
}

}
