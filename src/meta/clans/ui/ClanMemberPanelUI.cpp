/*
 * Fills a member's row and decides what a tap on it does. InitClan has to run before InitRewards,
 * which reads the member's coins. A tap closes the menu if it is open for this member, else opens
 * it where the player's rank allows, else falls back to the base row's behaviour. The rows share
 * one static menu handle, so opening a menu on one row closes that of another.
 */
#include "meta/clans/ui/ClanMemberPanelUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanMemberPanelContextMenuUI.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ClanMemberPanelUI, PlayerPanelUI) {
    FIELD(StatusIcon).Optional();
    FIELD(Points).Optional();
    FIELD(ContextMenu).Optional();
    FIELD(TopRewardIcon).Optional();
    FIELD(PlaceArea).Optional();
    FIELD(PlaceNumber).Optional();
    FIELD(PrizePlaceIcon).Optional();
    FIELD(PrizePlaceIcons);
}

void ClanMemberPanelUI::InitClan(const game::ClanInfo& clan, const ClanMember& member, std::function<void()> refresh) {
    ClanInfo = clan;
    Member = member;
    RefreshUI = std::move(refresh);
    if (StatusIcon) {
        Profile().Clan().Config()->SetStatusIcon(StatusIcon, &Member);
    }
    if (Points) {
        Points->SetText(engine::Format("{0}", Member.Coins));
    }
}

void ClanMemberPanelUI::InitRewards(int placement) {
    const RewardList& rewards = Profile().Clan().Config()->LeaderboardRewards;
    const bool placed = placement >= 0;
    // The test for a place comes first, so -1 never reaches the index. With three rewards, place 3
    // has none, yet its number is still shown as 4.
    const bool hasReward = placed && placement < static_cast<int>(rewards.size()) && rewards[placement];
    if (TopRewardIcon) {
        // A member without coins gets no reward icon, even at a rewarded place.
        TopRewardIcon->GetSceneObject().SetActive(hasReward && Member.Coins > 0);
        if (hasReward) {
            TopRewardIcon->Init(rewards[placement]);
        }
    }
    if (PlaceArea) {
        PlaceArea->SetActive(placed);
    }
    if (PlaceNumber) {
        PlaceNumber->SetText(engine::Format("{0}", placement + 1));
    }
    if (PrizePlaceIcon) {
        const bool hasSprite =
            placed && placement < static_cast<int>(PrizePlaceIcons.size()) && PrizePlaceIcons[placement];
        PrizePlaceIcon->GetSceneObject().SetActive(hasSprite);
        if (hasSprite) {
            PrizePlaceIcon->SetSprite(PrizePlaceIcons[placement]);
        }
    }
}

// The player's own row never opens the menu. A leader gets it on the other rows of the clan, an
// officer only on those of plain members.
bool ClanMemberPanelUI::OpensMenu(bool playerIsLeader, bool playerIsOfficer, bool rowInPlayersClan, bool rowIsPlayer,
                                  ClanMemberStatus rowStatus) {
    if (!(playerIsLeader || playerIsOfficer) || !rowInPlayersClan || rowIsPlayer) {
        return false;
    }
    return playerIsLeader || rowStatus == ClanMemberStatus::Member;
}

// Compares member ids rather than rows, so the answer still holds when another row object shows
// the same member.
bool ClanMemberPanelUI::MenuOpenOnThisRow() const {
    return ActiveContextMenu && ActiveContextMenu->Member.PlayfabId == Member.PlayfabId;
}

void ClanMemberPanelUI::OnPlayerInfo() {
    if (MenuOpenOnThisRow()) {
        Destroy(&ActiveContextMenu->GetSceneObject());
        ActiveContextMenu = {};
        return;
    }
    ClanComponent& clan = Profile().Clan();
    const std::string me = Profile().PlayfabId();
    const bool leader = clan.IsAdmin(me);
    const bool officer = clan.IsOfficerOrAdmin(me);
    // Ids are compared only when the player has a clan.
    const bool inPlayersClan = clan.HasClan() && ClanInfo.Id == clan.Id();
    if (ContextMenu && OpensMenu(leader, officer, inPlayersClan, Member.PlayfabId == me, Member.Status)) {
        OpenMenu();
        return;
    }
    PlayerPanelUI::OnPlayerInfo();
}

void ClanMemberPanelUI::OpenMenu() {
    if (ActiveContextMenu) {
        Destroy(&ActiveContextMenu->GetSceneObject());
    }
    const Handle<ClanMemberPanelContextMenuUI> menu = Instantiate(ContextMenu, &GetTransform());
    // The menu keeps its own copies of the clan, the member and the callback, so filling this row
    // with another member does not change whom an open menu acts on.
    menu->Init(ClanInfo, Member, RefreshUI);
    ActiveContextMenu = menu;
}

}
