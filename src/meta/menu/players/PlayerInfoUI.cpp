/*
 * Fills a popup with one player's public card and carries out the actions on it. Init is the entry
 * point: it stores the card in Info, which the Show methods and button handlers read, and compares
 * its PlayfabId with the profile's to choose between the own layout and the one for other players.
 * For another player it also asks the server for a newer card, and the answer passes through Init
 * again. Hero data arrives separately, through a subscription on HeroInfo. Server and popup
 * callbacks that touch the card hold a Handle and test it, because the card can be gone by then.
 */
#include "meta/menu/players/PlayerInfoUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/avatars/SelectAvatarUI.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanIconUI.h"
#include "meta/clans/ui/ClanUI.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/screens/EquipmentSlot.h"
#include "meta/heroes/screens/HeroViewForUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/ChangeNameUI.h"
#include "meta/menu/players/CheaterIconUI.h"
#include "meta/menu/players/ReportCheaterUI.h"
#include "meta/pets/PetItem.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/server_client/FriendsMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/FriendsRequests.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "meta/statistics/StatisticsComponent.h"
#include "meta/statistics/screens/StatisticsUI.h"
#include "platform/clipboard/Clipboard.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ButtonSwitch.h"
#include "presentation/widgets/InputBlockerUI.h"
#include "presentation/widgets/SystemMessageUI.h"

namespace game {

DESCRIBE(PlayerInfoUI, BehaviourWithPlayerProfile) {
    FIELD(SelectAvatar);
    FIELD(ChangePlayerName);
    FIELD(Name);
    FIELD(ClanName);
    FIELD(ClanIconUI).Optional();
    FIELD(ClanUI).Optional();
    FIELD(Id);
    FIELD(ReportButton);
    FIELD(ReportPopup);
    FIELD(StatisticsUI).Optional();
    FIELD(Icon);
    FIELD(AvatarNotification).Optional();
    FIELD(LikesText);
    FIELD(LikeButton);
    FIELD(FriendButton);
    FIELD(RemoveFriendButton);
    FIELD(ClanButton);
    FIELD(AvatarButton);
    FIELD(ChangeNameButton);
    FIELD(AllowInvitationButton);
    FIELD(AutoRemoveInactiveButton).Optional();
    FIELD(Slots).Optional();
    FIELD(HeroView).Optional();
    FIELD(Pet).Optional();
    FIELD(PetName).Optional();
    FIELD(PetIcon).Optional();
    FIELD(CheaterIcon).Optional();
    METHOD(ChangeName);
    METHOD(ChangeAvatar);
    METHOD(CanInviteTap);
    METHOD(AutoRemoveInactiveTap);
    METHOD(LikePlayer);
    METHOD(InviteToClan);
    METHOD(InviteToFriend);
    METHOD(RemoveFriend);
    METHOD(ClanInfo);
    METHOD(ShowReportPopup);
    METHOD(CopyPlayerId);
}

namespace {

// Tested against a card's Settings: with Settings 1 the player takes no invitations, with 0 they
// are allowed.
constexpr int LockInviteBit = 1;
constexpr const char* InviteSettingsKey = "PublicInfoSettings";

/// The profile's server; none before the profile has one.
ServerConnection* Server(PlayerProfile& profile) {
    // Returns on the first pass, so the first connection found is used; an empty list falls
    // through to null, which callers have to test for.
    for (ServerConnection* server : profile.GetComponents<ServerConnection>()) {
        return server;
    }
    return nullptr;
}

/// The card service of the profile's server; none before the profile has one.
PlayerRequests* Requests(PlayerProfile& profile) {
    ServerConnection* server = Server(profile);
    return server ? &server->Players() : nullptr;
}

}

// Whoever opens the popup has to give Init a card before this runs.
void PlayerInfoUI::WhenStarted() {
    if (!Info) {
        // Opened and never given a card: nothing to show.
        Destroy(GetSceneObject());
    }
}

void PlayerInfoUI::WhenDestroyed() {
    // The hero object is shared and can outlive the popup, so its event must not keep calling a
    // destroyed listener.
    if (HeroInfo) {
        HeroInfo->OnUpdateCompleted.RemoveAll(this);
    }
}

void PlayerInfoUI::Init(const Ref<PublicPlayerInfo>& card, const std::string& reportSource) {
    // Stored apart from the card: the server's answer comes back through the other Init, which
    // leaves the source as it was.
    ReportSource = reportSource;
    Init(card);
}

void PlayerInfoUI::Init(const Ref<PublicPlayerInfo>& card) {
    // An answer can be empty or come after the popup was destroyed; either way nothing that is
    // shown changes.
    if (IsDestroyed() || !card) {
        return;
    }
    // Info has to be set before anything below, since IsOwnCard and the Show methods read it.
    Info = card;
    Icon->SetIcon(Info->Avatar);
    const bool own = IsOwnCard();
    if (own) {
        // The own figures come straight from the profile, without a request, and must be on the
        // card before StatisticsUI is given it.
        Info->Statistics = Profile().Statistics().GetStatistic();
    } else if (PlayerRequests* requests = Requests(Profile())) {
        // The lambda keeps a Handle instead of this, so an answer that arrives after closing finds
        // it empty and is dropped.
        const Handle<PlayerInfoUI> self = this;
        requests->UpdateShortPlayerInfo(Info->PlayfabId, [self](const Ref<PublicPlayerInfo>& answer) {
            if (self) {
                self->Init(answer);
            }
        });
    }
    ShowOwnActions(own);
    ShowNames();
    ShowCheaterMark();
    ShowLikes();
    if (StatisticsUI) {
        StatisticsUI->Init(Info);
    }
    ShowFriendButtons(own);
    ClanButton->GetSceneObject().SetActive(CanInviteToOwnClan());
    WatchHero();
}

void PlayerInfoUI::WatchHero() {
    ServerConnection* server = Server(Profile());
    if (!server) {
        return;
    }
    // Init can run several times for one popup, for the card it was given and again for the
    // server's answer. Without this removal RefreshHero would be registered once per run, and a
    // former hero object could still redraw the card.
    if (HeroInfo) {
        HeroInfo->OnUpdateCompleted.RemoveAll(this);
    }
    HeroInfo = server->Heroes().GetHeroInfo(Info->PlayfabId);
    if (!HeroInfo) {
        return;
    }
    HeroInfo->OnUpdateCompleted.Add(this, &PlayerInfoUI::RefreshHero);
    // Draws what the hero object holds right now; the subscription above redraws it when the
    // update completes.
    RefreshHero(HeroInfo);
}

void PlayerInfoUI::RefreshHero(const Ref<PublicHeroInfo>& hero) {
    if (IsDestroyed() || !hero) {
        return;
    }
    if (HeroView) {
        HeroView->Refresh(*hero);
    }
    ShowSlots(*hero);
    ShowPet(*hero);
}

void PlayerInfoUI::ShowSlots(const PublicHeroInfo& hero) {
    const Ref<EquipmentsConfig>& catalogue = Game::Config()->Equipments;
    for (const Handle<EquipmentSlot>& slot : Slots) {
        if (!slot) {
            continue;
        }
        Ref<EquipmentItem> worn;
        // Takes the first worn item that the catalogue knows and whose class number equals the
        // slot's Index. A slot with Index 2 passes over items of class 0 and 1 and stops at the
        // first of class 2. Class() is read only after the item's config was found; with no match,
        // worn stays empty.
        for (const Ref<EquipmentItem>& item : hero.Equip) {
            const bool known = item && catalogue && item->Config(*catalogue);
            if (known && static_cast<int>(item->Class()) == slot->Index) {
                worn = item;
                break;
            }
        }
        // Levels is indexed by the same number as the slots and may be shorter than the slot list:
        // with three levels, Index 4 shows level 0. A negative Index turns into a huge unsigned
        // value and ends up at 0 as well.
        const auto index = static_cast<size_t>(slot->Index);
        const int level = index < hero.Levels.size() ? hero.Levels[index] : 0;
        slot->SetTo(worn, level);
    }
}

void PlayerInfoUI::ShowPet(const PublicHeroInfo& hero) {
    if (!Pet) {
        return;
    }
    // A pet whose config cannot be found counts as no pet: its object is hidden, and the name and
    // icon below are not touched.
    const bool hasPet = hero.Pet && hero.Pet->GetConfig();
    Pet->SetActive(hasPet);
    if (!hasPet) {
        return;
    }
    if (PetName) {
        // A nick is what its owner typed: drawn literally.
        PetName->SetMarkup(false);
        PetName->SetText(hero.Pet->DisplayName());
    }
    if (PetIcon) {
        PetIcon->SetSprite(hero.Pet->IconUI());
    }
}

bool PlayerInfoUI::IsOwnCard() const {
    // Also false without a card, so handlers that begin with this check may use Info afterwards
    // without testing it again.
    return Info && Info->PlayfabId == Profile().PlayfabId();
}

bool PlayerInfoUI::LocksInvite(const PublicPlayerInfo& card) {
    return (card.Settings & LockInviteBit) != 0;
}

void PlayerInfoUI::ShowOwnActions(bool own) {
    AllowInvitationButton->GetSceneObject().SetActive(own);
    if (own) {
        // The switch shows the opposite of the bit: Settings 1 means invitations are locked, so it
        // is turned off.
        AllowInvitationButton->TurnOn(!LocksInvite(*Info));
    }
    if (AutoRemoveInactiveButton) {
        AutoRemoveInactiveButton->GetSceneObject().SetActive(own);
        if (own) {
            AutoRemoveInactiveButton->TurnOn(Profile().Friends().AutoRemoveInactive());
        }
    }
    ChangeNameButton->SetActive(own);
    AvatarButton->SetInteractable(own);
    if (own && AvatarNotification) {
        AvatarNotification->SetActive(Profile().Avatar().IsNeedShowNotification());
    }
    Id->SetText(own ? "ID:" + Info->PlayfabId : std::string());
    Id->GetSceneObject().SetActive(own);
    ReportButton->GetSceneObject().SetActive(!own);
    LikeButton->GetSceneObject().SetActive(!own);
    // The like button works only for another player who has not been liked yet. On the own card
    // the first test already settles it, and the friends component is not asked.
    LikeButton->SetInteractable(!own && !Profile().Friends().IsLiked(Info->PlayfabId));
}

void PlayerInfoUI::ShowFriendButtons(bool own) {
    ServerConnection* server = Server(Profile());
    // Both buttons depend on the server's friend lists, so without a connection both are hidden.
    if (!server) {
        FriendButton->GetSceneObject().SetActive(false);
        RemoveFriendButton->GetSceneObject().SetActive(false);
        return;
    }
    FriendsRequests& friends = server->Friends();
    const Ref<FriendsConfig>& config = Profile().Friends().Config();
    // A missing config or feature counts as unlocked here, whereas the clan invitation treats the
    // same gap as a refusal.
    const bool unlocked = !config || !config->Feature || config->Feature->IsUnlocked();
    const bool canAsk = unlocked && !own && !LocksInvite(*Info) && !friends.IsFriendOrMe(*Info, true);
    FriendButton->GetSceneObject().SetActive(canAsk);
    // Decided separately from adding, so both buttons can be hidden: that happens for a stranger
    // who locks invitations.
    RemoveFriendButton->GetSceneObject().SetActive(IsAcceptedFriend(friends));
}

bool PlayerInfoUI::IsAcceptedFriend(FriendsRequests& friends) const {
    for (const Ref<PublicPlayerInfo>& friendCard : friends.Accepted()) {
        // Compared by id, because the friend list may hold a different object for the same player
        // than this card.
        if (friendCard && friendCard->PlayfabId == Info->PlayfabId) {
            return true;
        }
    }
    return false;
}

// Returns true once the message is shown, and the caller then stops. Callers put it last in their
// conditions, so a banned player sees the message only when the action would otherwise have gone
// ahead.
bool PlayerInfoUI::RefusedAsCheater() {
    if (!Profile().Ban) {
        return false;
    }
    SystemMessageUI::Show({.MainText = Localized("clan_ui.cheater"), .OkButtonText = Localized("common.close")});
    return true;
}

void PlayerInfoUI::ShowNames() {
    Name->SetMarkup(false);
    Name->SetText(Info->Name);
    ClanName->SetMarkup(false);
    // A player without a clan gets a localized placeholder in the same label.
    ClanName->SetText(Info->HasClan() ? Info->Clan.Name : Localization::Get("profile.ui.no_clan"));
    if (ClanIconUI) {
        ClanIconUI->Init(*Info);
    }
}

void PlayerInfoUI::ShowCheaterMark() {
    if (CheaterIcon) {
        CheaterIcon->GetSceneObject().SetActive(Info->Cheater);
    }
}

void PlayerInfoUI::ShowLikes() {
    const std::string likes = StringExtensions::ToCurrenyString(static_cast<float>(Info->Likes));
    for (const Handle<Text>& label : LikesText) {
        if (label) {
            label->SetText(likes);
        }
    }
}

void PlayerInfoUI::ChangeName() {
    if (!IsOwnCard()) {
        return;
    }
    const Handle<ChangeNameUI> popup = UI::ShowPopup(ChangePlayerName);
    if (!popup) {
        return;
    }
    const Handle<PlayerInfoUI> self = this;
    // The popup starts from the current name. The new one is stored in the profile before
    // RefreshPlayerInfo, which publishes the own card and draws it again; if this card has closed
    // meanwhile, the name is not changed.
    popup->Init(Profile().Avatar().Name(), [self](const std::string& name) {
        if (!self) {
            return;
        }
        Profile().Avatar().ChangeName(name);
        self->RefreshPlayerInfo();
    });
}

void PlayerInfoUI::ChangeAvatar() {
    if (!IsOwnCard()) {
        return;
    }
    _selection = UI::ShowPopup(SelectAvatar);
    // The flag keeps a second tap from adding the listener twice while the first selection is
    // still being watched.
    if (_selection && !_watchesSelection) {
        UI::OnPopupClosed.Add(this, &PlayerInfoUI::OnPopupClosed);
        _watchesSelection = true;
    }
}

void PlayerInfoUI::OnPopupClosed() {
    // The event does not say which popup closed. While _selection still points to a live popup it
    // was a different one, so the card keeps waiting.
    if (!_watchesSelection || _selection) {
        return;
    }
    // The avatar selection has closed: show the card with what it stored.
    _watchesSelection = false;
    // Listener and flag are both reset before the refresh, so the next tap on the avatar can
    // subscribe again.
    UI::OnPopupClosed.RemoveAll(this);
    RefreshPlayerInfo();
}

Ref<PublicPlayerInfo> PlayerInfoUI::OwnCard() {
    return Profile().GetPublicPlayerInfo();
}

void PlayerInfoUI::RefreshPlayerInfo() {
    if (PlayerRequests* requests = Requests(Profile())) {
        requests->UpdatePlayerInfo(false);
    }
    // Without an own card Init returns early and the popup keeps what it shows, but the other
    // views are still refreshed.
    Init(OwnCard());
    // The top bar and every other view of the own avatar follow.
    UI::OnRefreshUI();
}

void PlayerInfoUI::CanInviteTap() {
    if (!IsOwnCard()) {
        return;
    }
    // Traced from Settings 0: wasAllowed is true, Settings becomes 1 and the switch turns off. The
    // next tap finds the bit set, writes 0 and turns it on. The value goes to the prefs as well as
    // to the card, then the own card is published.
    const bool wasAllowed = !LocksInvite(*Info);
    Info->Settings = wasAllowed ? LockInviteBit : 0;
    AllowInvitationButton->TurnOn(!wasAllowed);
    Profile().Prefs().SetInt(InviteSettingsKey, Info->Settings);
    if (PlayerRequests* requests = Requests(Profile())) {
        requests->UpdatePlayerInfo(false);
    }
}

void PlayerInfoUI::AutoRemoveInactiveTap() {
    if (!IsOwnCard()) {
        return;
    }
    FriendsComponent& friends = Profile().Friends();
    friends.SetAutoRemoveInactive(!friends.AutoRemoveInactive());
    if (AutoRemoveInactiveButton) {
        // The switch is set from the value read back from the component, so it shows what was
        // actually stored.
        AutoRemoveInactiveButton->TurnOn(friends.AutoRemoveInactive());
    }
}

void PlayerInfoUI::LikePlayer() {
    if (!Info || IsOwnCard()) {
        return;
    }
    // The count rises on the card at once, without waiting for the server, whose response is
    // ignored. Disabling the button keeps a second tap from counting again.
    Info->Likes += 1;
    ShowLikes();
    LikeButton->SetInteractable(false);
    // A made-up player has no account on the server to take the like: it stays on the card.
    ServerConnection* server = Server(Profile());
    if (server && !Info->IsBot()) {
        server->Requests().LikePlayer(Info->PlayfabId, 1, [](const LikeResponse*, bool) {});
    }
    // The reward step runs for bots and without a connection too; only the request above is
    // skipped for them.
    GrantLikeReward();
}

/// Liking others pays a few times a day; past that the player is told so.
void PlayerInfoUI::GrantLikeReward() {
    const Ref<ReceivedRewards> received = Profile().Friends().GiveLikeReward(Info->PlayfabId);
    if (!received) {
        UI::ShowGlobalMessage(Localized("profile.ui.like_rewards_end"));
        return;
    }
    // The reward flies out from the like button, where the player has just tapped.
    UI::ShowFlyEffects(received.Get(), Handle<engine::Transform>(&LikeButton->GetTransform()));
}

void PlayerInfoUI::InviteToClan() {
    ServerConnection* server = Server(Profile());
    if (!Info || !server || RefusedAsCheater()) {
        return;
    }
    const Handle<PlayerInfoUI> self(this);
    // The result is announced even if the card has closed meanwhile; only disabling the button
    // needs the card. After a failure the button stays usable for another try.
    server->Clan().Invite(Info->PlayfabId, [self](bool success) {
        if (!success) {
            UI::ShowGlobalMessage(Localized("socket_network.connection.error"));
            return;
        }
        UI::ShowGlobalMessage(Localized("clan_ui.invitation_sent"));
        if (self) {
            self->ClanButton->SetInteractable(false);
        }
    });
}

void PlayerInfoUI::InviteToFriend() {
    ServerConnection* server = Server(Profile());
    if (!Info || !server || RefusedAsCheater()) {
        return;
    }
    // Disabled before the request goes out, so a quick second tap cannot send another one.
    FriendButton->SetInteractable(false);
    Profile().Friends().TrackSentRequest("Profile");
    // The request shows its own result.
    server->Requests().InviteFriend(Info->PlayfabId, [](bool) {});
}

void PlayerInfoUI::RemoveFriend() {
    ServerConnection* server = Server(Profile());
    if (!Info || !server) {
        return;
    }
    server->Friends().RemoveFriend(Info->PlayfabId, {}, false);
    // The two buttons swap right away, without waiting for the server to confirm the removal.
    FriendButton->GetSceneObject().SetActive(true);
    RemoveFriendButton->GetSceneObject().SetActive(false);
}

bool PlayerInfoUI::CanInviteToOwnClan() {
    if (!Info || !HasProfile()) {
        return false;
    }
    ClanComponent& clan = Profile().Clan();
    const Ref<ClanConfig>& config = clan.Config();
    // Each test guards the next: Feature is read only from an existing config, and its unlock
    // level is used further down.
    if (!config || !config->Feature || !config->Feature->IsUnlocked() || !clan.HasClan()) {
        return false;
    }
    const bool manager = clan.IsOfficerOrAdmin(Profile().PlayfabId());
    const bool levelReached = Info->Statistics.Level >= config->Feature->UnlockLevel();
    // The own player must be an officer or admin, and the invited one must be clanless and have
    // reached the level at which clans unlock: with unlock level 10, level 9 is refused and 10
    // passes. The member test is strict, so with a maximum of 50 a clan of 49 has room and one of
    // 50 does not.
    return manager && levelReached && !Info->HasClan() && clan.Name() != Info->Clan.Name && !Info->LockInvite() &&
           clan.Info().Members < config->MaxMembers;
}

void PlayerInfoUI::ClanInfo() {
    ServerConnection* server = Server(Profile());
    if (!Info || !server || !ClanUI) {
        return;
    }
    const Handle<PlayerInfoUI> self(this);
    // A card that carries the clan's id is looked up through the clan service; one that has only a
    // name goes through the request by name below. With the id, a missing result simply opens
    // nothing.
    if (!Info->Clan.Id.empty()) {
        server->Clan().GetClanInfo(
            Info->Clan.Id,
            [self](const game::ClanInfo* info) {
                if (self && info) {
                    self->OpenClan(*info);
                }
            },
            true);
        return;
    }
    if (Info->Clan.Name.empty() || RefusedAsCheater()) {
        return;
    }
    InputBlockerUI::Show();
    server->Requests().GetClanInfo({.Name = Info->Clan.Name}, [self](const game::ClanInfo* info, bool success) {
        // Runs before any early return, so input is released after a failure too, or when the card
        // has already closed.
        InputBlockerUI::Hide();
        if (!success || !info) {
            UI::ShowGlobalMessage(Localized("socket_network.connection.error"));
            return;
        }
        if (self) {
            self->OpenClan(*info);
        }
    });
}

void PlayerInfoUI::OpenClan(const game::ClanInfo& info) {
    if (const Handle<game::ClanUI> screen = UI::ShowPopup(ClanUI)) {
        screen->Init(&info, nullptr, false);
    }
}

void PlayerInfoUI::ShowReportPopup() {
    if (!Info) {
        return;
    }
    const Handle<ReportCheaterUI> popup = UI::ShowPopup(ReportPopup);
    if (!popup) {
        return;
    }
    const Handle<PlayerInfoUI> self(this);
    // ReportSource tells where the card was opened, such as "PlayerPanel" from a player row, and
    // is empty if no opener set it. Once the popup calls back, the report button disappears from
    // this card.
    popup->Init(Info->PlayfabId, ReportSource, [self] {
        if (self) {
            self->ReportButton->GetSceneObject().SetActive(false);
        }
    });
}

void PlayerInfoUI::CopyPlayerId() {
    if (!Info || Info->PlayfabId.empty()) {
        return;
    }
    // Copies the bare id, without the "ID:" that the label puts in front of it.
    Clipboard::SetText(Info->PlayfabId);
    UI::ShowGlobalMessage(Localization::Get("profile.ui.id_copied"));
}

}
