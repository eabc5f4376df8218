#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <string>
#include <vector>

namespace engine {

class Image;
class SceneObject;

}

namespace game {

class Button;
class ButtonSwitch;
class ChangeNameUI;
class CheaterIconUI;
class EquipmentSlot;
class FriendsRequests;
class HeroViewForUI;
class PlayerIconUI;
class PublicHeroInfo;
class PublicPlayerInfo;
class ReportCheaterUI;
class StatisticsUI;
class SelectAvatarUI;
class Text;
class ClanIconUI;
struct ClanInfo;
class ClanUI;

/// One player's public card: avatar, name, clan, likes and the actions that apply to that player, or, on the own
/// card, changing the name and the avatar, allowing invitations and letting silent friends go. Names from other players
/// are drawn literally.
class PlayerInfoUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SelectAvatarUI> SelectAvatar;
    Handle<ChangeNameUI> ChangePlayerName;
    Handle<Text> Name;
    Handle<Text> ClanName;
    Handle<game::ClanIconUI> ClanIconUI;  ///< Optional.
    Handle<game::ClanUI> ClanUI;          ///< Optional: the clan screen that the clan's name opens.
    Handle<Text> Id;
    Handle<Button> ReportButton;
    Handle<ReportCheaterUI> ReportPopup;  ///< The report popup's template.
    Handle<PlayerIconUI> Icon;
    Handle<SceneObject> AvatarNotification;
    std::vector<Handle<Text>> LikesText;
    Handle<Button> LikeButton;
    Handle<Button> FriendButton;
    Handle<Button> RemoveFriendButton;
    Handle<Button> ClanButton;
    Handle<Button> AvatarButton;
    Handle<SceneObject> ChangeNameButton;
    Handle<ButtonSwitch> AllowInvitationButton;
    Handle<ButtonSwitch> AutoRemoveInactiveButton;  ///< Optional: the own card's switch for dropping silent friends.
    Handle<StatisticsUI> StatisticsUI;
    std::vector<Handle<EquipmentSlot>> Slots;  ///< Each shows the worn item of its class.
    Handle<HeroViewForUI> HeroView;            ///< Optional, as are the pet's views.
    Handle<SceneObject> Pet;
    Handle<Text> PetName;
    Handle<engine::Image> PetIcon;
    Handle<CheaterIconUI> CheaterIcon;  ///< Optional: shown while the card's player is flagged as a cheater.

    Ref<PublicPlayerInfo> Info;
    Ref<PublicHeroInfo> HeroInfo;
    std::string ReportSource;

    void Init(const Ref<PublicPlayerInfo>& card, const std::string& reportSource);
    /// Fills the popup from the card; also the answer of the refresh it starts, which refills it.
    void Init(const Ref<PublicPlayerInfo>& card);

    void ChangeName();
    void ChangeAvatar();
    void CanInviteTap();
    /// Lets friends who give nothing for days be removed, or stops it; the own card only.
    void AutoRemoveInactiveTap();
    void LikePlayer();
    void InviteToClan();
    void InviteToFriend();
    void RemoveFriend();
    void ClanInfo();
    /// Whether the own clan may invite the card's player: the rules of the clan invitation button.
    bool CanInviteToOwnClan();
    void OpenClan(const game::ClanInfo& info);
    void ShowReportPopup();
    void CopyPlayerId();
    /// The own public card, made from the profile; none before the profile has a server.
    static Ref<PublicPlayerInfo> OwnCard();
    /// Publishes the own card and shows it again.
    void RefreshPlayerInfo();
    /// Shows the player's hero, its worn items and its pet; also the answer when the server's copy arrives.
    void RefreshHero(const Ref<PublicHeroInfo>& hero);

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPopupClosed();

    bool IsOwnCard() const;
    void GrantLikeReward();
    void ShowOwnActions(bool own);
    /// Add-friend for a player who is neither a friend nor asked yet and takes invitations; remove for a friend.
    void ShowFriendButtons(bool own);
    bool IsAcceptedFriend(FriendsRequests& friends) const;
    /// A banned player is told so, and sends nothing.
    bool RefusedAsCheater();
    void ShowNames();
    void ShowCheaterMark();
    void ShowLikes();
    void WatchHero();
    void ShowSlots(const PublicHeroInfo& hero);
    void ShowPet(const PublicHeroInfo& hero);
    static bool LocksInvite(const PublicPlayerInfo& card);

    Handle<SelectAvatarUI> _selection;
    bool _watchesSelection = false;
};

}
