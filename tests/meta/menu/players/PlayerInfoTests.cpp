/*
 * Exercises the player card popup in its two forms: another player's card, with the like, report
 * and friend actions, and the card of the current profile, with the id, the rename and avatar
 * buttons and the setting switches. The tests choose the form by the card they give to Init. The
 * fixture opens the popup without a card, and such a popup closes itself once frames run, so Init
 * has to come first. After that the handlers are called directly, and the checks read the widgets
 * and the profile.
 */
#include "core/components/display/ViewHolders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/screens/EquipmentSlot.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/CheaterIconUI.h"
#include "meta/menu/players/PlayerInfoUI.h"
#include "meta/pets/PetItem.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "platform/clipboard/Clipboard.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ButtonSwitch.h"
#include "presentation/widgets/SystemMessageUI.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"
#include "support/game/MenuInterface.h"

namespace game {
namespace {

/// The card popup of the content over a current profile "Local".
class PlayerInfoTest : public EngineTest {
protected:
    PlayerInfoTest() {
        Localization::LoadAtOnce();
        Profile =
            New<PlayerProfile>("Local", New<ProfileModel>(),
                               ProfileConfigs{New<MetaResourcesConfig>(), Ref<Asset>(Game::Config()->Equipments)});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        SpawnMenuInterface();
        Popup = UI::ShowPopup(Templates::Load<PlayerInfoUI>("Players/PlayerInfo"));
    }

    static Ref<PublicPlayerInfo> Card(const std::string& id, const std::string& name) {
        Ref<PublicPlayerInfo> card = New<PublicPlayerInfo>();
        card->PlayfabId = id;
        card->Name = name;
        // A like adds one to this count, so the label reads 41 before it and 42 after.
        card->Likes = 41;
        return card;
    }

    // Looks at the component's own object only, so a hidden parent does not count here, whereas
    // ShowsText asks for the whole chain of parents to be active.
    static bool Shown(const Component& component) { return component.GetSceneObject().IsActiveSelf(); }

    /// Whether a label with the text of the key shows on the card.
    bool ShowsText(const std::string& key) const {
        for (const Handle<engine::Label>& label : Popup->GetComponentsInChildren<engine::Label>()) {
            if (label->GetText() == Localization::Get(key) && label->GetSceneObject().IsActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    }

    Ref<PlayerProfile> Profile;
    Handle<PlayerInfoUI> Popup;
};

TEST_F(PlayerInfoTest, AnotherPlayersCardDrawsTheNameLiterallyAndOffersTheActionsOnThatPlayer) {
    Popup->Init(Card("p2", "<b>Rook</b>"), "PlayerPanel");
    RunFrames();
    // The tags must survive as characters: were they taken as markup, the plain text would be just
    // Rook.
    EXPECT_EQ(Popup->Name->PlainText(), "<b>Rook</b>");
    EXPECT_EQ(Popup->ClanName->GetText(), Localization::Get("profile.ui.no_clan"));
    EXPECT_EQ(Popup->LikesText[0]->GetText(), "41");
    EXPECT_TRUE(Shown(*Popup->ReportButton));
    EXPECT_TRUE(Shown(*Popup->LikeButton));
    EXPECT_FALSE(Popup->ChangeNameButton->IsActiveSelf());
    EXPECT_FALSE(Shown(*Popup->Id));
    EXPECT_FALSE(Shown(*Popup->AllowInvitationButton));
    EXPECT_FALSE(ShowsText("player_info_ui.allow_invitations")) << "the own setting's row goes with its switch";
    EXPECT_FALSE(Popup->AvatarButton->Interactable());

    // The count rises before any further frame runs, so it is changed on the card itself and does
    // not wait for a reply.
    Popup->LikePlayer();
    EXPECT_EQ(Popup->LikesText[0]->GetText(), "42");
    EXPECT_FALSE(Popup->LikeButton->Interactable());
}

TEST_F(PlayerInfoTest, ALikeGoesToTheServerOnlyForAPlayerWithAnAccount) {
    engine::LoopbackListener peer;
    ServerConnectionConfig::OverrideServerUrl(peer.Address());
    // The server's address is taken when a profile is made, and a player who never logged in sends nothing.
    Destroy(Popup->GetSceneObject());
    IGetCurrentPlayer::SetPlayfabId("me");
    Profile = New<PlayerProfile>("me", New<ProfileModel>(),
                                 ProfileConfigs{New<MetaResourcesConfig>(), Ref<Asset>(Game::Config()->Equipments)});
    Profile->Load();
    IGetCurrentPlayer::SetProfile(Profile);
    Popup = UI::ShowPopup(Templates::Load<PlayerInfoUI>("Players/PlayerInfo"));
    // Counts over everything the peer has received so far and not just the last step, so 0 after
    // the made-up player and 1 after p9 mean that only the like for p9 was sent.
    const auto likesSent = [&peer] {
        return std::ranges::count_if(peer.Requests, [](const engine::LoopbackListener::Request& request) {
            return request.Head.find("friends/like") != std::string::npos;
        });
    };
    const auto likeAndWait = [&](const Ref<PublicPlayerInfo>& card) {
        Popup->Init(card, "Leaderboard");
        Popup->LikePlayer();
        // Frames move the game's request along and polls take it in on the peer's side, so the two
        // alternate. The wait is a fixed 30 rounds because a like that is not sent gives no event
        // to wait for.
        for (int frame = 0; frame < 30; ++frame) {
            peer.Poll();
            RunFrames();
        }
    };
    // Apart from the name, the id is all that sets this card apart from the one for p9, so it is
    // what marks the player as made up.
    likeAndWait(Card("bot_11_1400_32", "Tessen"));
    EXPECT_EQ(Popup->LikesText[0]->GetText(), "42") << "the like shows on the made-up player's card";
    EXPECT_EQ(likesSent(), 0);

    likeAndWait(Card("p9", "Rook"));
    EXPECT_EQ(likesSent(), 1);
    // The id is set through a static call and is not held by the fixture, so the test puts the
    // local one back itself.
    IGetCurrentPlayer::SetPlayfabId(IGetCurrentPlayer::LocalId);
}

TEST_F(PlayerInfoTest, AnotherPlayersHeroShowsItsWornItemsAtItsLevelsAndItsPetsNickLiterally) {
    Ref<PublicHeroInfo> hero = New<PublicHeroInfo>();
    // One level for six slots: slot 0 reads 3, and slot 1, which lies past the end of the list,
    // has to fall back to 0.
    hero->Levels = {3};
    Ref<EquipmentItem> crowbar = New<EquipmentItem>();
    crowbar->Name = "Crowbar";
    crowbar->Rank = 0;
    crowbar->Slot = 0;
    hero->Equip = {crowbar};
    Popup->Init(Card("p2", "Rook"), "PlayerPanel");
    Popup->RefreshHero(hero);
    EXPECT_FALSE(Popup->Pet->IsActiveSelf()) << "no pet, no pet's row";
    ASSERT_EQ(Popup->Slots.size(), 6u);
    EXPECT_EQ(Popup->Slots[0]->Item, crowbar);
    EXPECT_EQ(Popup->Slots[0]->Level->GetText(), Localized("common.level_short", 3));
    EXPECT_FALSE(Popup->Slots[1]->Item);
    EXPECT_EQ(Popup->Slots[1]->Level->GetText(), Localized("common.level_short", 0))
        << "a level the record does not hold";

    // The same hero is drawn a second time, now with a pet, so RefreshHero must turn on the row
    // that it hid before.
    hero->Pet = New<PetItem>();
    hero->Pet->Name = "Mutt";
    hero->Pet->Nick = "<b>Fang</b>";
    Popup->RefreshHero(hero);
    EXPECT_TRUE(Popup->Pet->IsActiveSelf());
    // The nick is shown in place of the item's name Mutt, and its tags stay characters.
    EXPECT_EQ(Popup->PetName->PlainText(), "<b>Fang</b>");
}

TEST_F(PlayerInfoTest, TheOwnCardShowsTheIdAndTheSelfServiceActions) {
    Popup->Init(Card("Local", "Dusty"));
    RunFrames();
    EXPECT_EQ(Popup->Id->GetText(), "ID:Local");
    EXPECT_TRUE(Popup->ChangeNameButton->IsActiveSelf());
    EXPECT_TRUE(Popup->AvatarButton->Interactable());
    EXPECT_FALSE(Shown(*Popup->ReportButton));
    EXPECT_FALSE(Shown(*Popup->LikeButton));
    EXPECT_TRUE(Popup->AllowInvitationButton->IsOn);
}

TEST_F(PlayerInfoTest, TheOwnCardsSwitchLetsSilentFriendsGoAsTheFriendsSettingSays) {
    // Set explicitly so that the expected states do not lean on the setting's default.
    Profile->Friends().SetAutoRemoveInactive(false);
    Popup->Init(Card("Local", "Dusty"));
    ASSERT_TRUE(Popup->AutoRemoveInactiveButton);
    EXPECT_TRUE(Shown(*Popup->AutoRemoveInactiveButton));
    EXPECT_FALSE(Popup->AutoRemoveInactiveButton->IsOn);
    Popup->AutoRemoveInactiveTap();
    EXPECT_TRUE(Profile->Friends().AutoRemoveInactive());
    EXPECT_TRUE(Popup->AutoRemoveInactiveButton->IsOn);
    Popup->AutoRemoveInactiveTap();
    EXPECT_FALSE(Profile->Friends().AutoRemoveInactive());
    EXPECT_FALSE(Popup->AutoRemoveInactiveButton->IsOn);

    Popup->Init(Card("p2", "Rook"), "PlayerPanel");
    EXPECT_FALSE(Shown(*Popup->AutoRemoveInactiveButton)) << "another player's card has no such switch";
    // The handler is called although its switch is hidden: on another player's card it must leave
    // the own setting alone.
    Popup->AutoRemoveInactiveTap();
    EXPECT_FALSE(Profile->Friends().AutoRemoveInactive());
}

TEST_F(PlayerInfoTest, TheOwnIdGoesToTheClipboardAndTheCopyIsAnnounced) {
    Popup->Init(Card("Local", "Dusty"));
    SceneObject& interface = Popup->GetTransform().Parent()->GetSceneObject();
    // Counting the texts under the popup's parent before and after finds the announcement without
    // knowing its wording, and one more text means one message.
    const std::size_t shownBefore = interface.GetComponentsInChildren<TextUI>().size();
    Popup->CopyPlayerId();
    EXPECT_EQ(Clipboard::GetText(), "Local");
    EXPECT_EQ(interface.GetComponentsInChildren<TextUI>().size(), shownBefore + 1);
}

TEST_F(PlayerInfoTest, LockingInvitationsFlipsTheSettingAndKeepsIt) {
    Popup->Init(Card("Local", "Dusty"));
    Popup->CanInviteTap();
    // The setting stores the lock and the switch shows the permission, so they run opposite ways:
    // the first tap gives 1 and off, the second gives 0 and on.
    EXPECT_EQ(Popup->Info->Settings, 1);
    EXPECT_FALSE(Popup->AllowInvitationButton->IsOn);
    // The lock must reach the profile's prefs as well, since Info is only the card on display.
    EXPECT_EQ(Profile->Prefs().GetInt("PublicInfoSettings", 0), 1);
    Popup->CanInviteTap();
    EXPECT_EQ(Popup->Info->Settings, 0);
    EXPECT_TRUE(Popup->AllowInvitationButton->IsOn);
}

TEST_F(PlayerInfoTest, TheFriendButtonsFollowTheInvitationLockAndTheRemoval) {
    const Ref<PublicPlayerInfo> locked = Card("p3", "Shut");
    // 1 is the invitation lock, the same value that CanInviteTap stores for the own card.
    locked->Settings = 1;
    Popup->Init(locked, "PlayerPanel");
    EXPECT_FALSE(Shown(*Popup->FriendButton)) << "a player who locks invitations cannot be asked";
    EXPECT_FALSE(Shown(*Popup->RemoveFriendButton));

    Popup->Init(Card("p2", "Rook"), "PlayerPanel");
    EXPECT_TRUE(Shown(*Popup->FriendButton));
    EXPECT_FALSE(Shown(*Popup->RemoveFriendButton)) << "not a friend yet";
    Popup->InviteToFriend();
    EXPECT_FALSE(Popup->FriendButton->Interactable()) << "one request is enough";

    // The button is hidden because p2 is not a friend. It is shown by hand so that the swap of the
    // two buttons made by RemoveFriend can be seen.
    Popup->RemoveFriendButton->GetSceneObject().SetActive(true);
    Popup->RemoveFriend();
    EXPECT_TRUE(Shown(*Popup->FriendButton));
    EXPECT_FALSE(Shown(*Popup->RemoveFriendButton));

    Popup->Init(Card("Local", "Dusty"));
    EXPECT_FALSE(Shown(*Popup->FriendButton)) << "nobody befriends themselves";
}

TEST_F(PlayerInfoTest, ABannedPlayerIsToldSoAndSendsNoFriendRequest) {
    Profile->Ban = true;
    Popup->Init(Card("p2", "Rook"), "PlayerPanel");
    Popup->InviteToFriend();
    // A button that stays usable shows that InviteToFriend stopped early, since a request that
    // goes ahead locks it.
    EXPECT_TRUE(Popup->FriendButton->Interactable());
    EXPECT_TRUE(Scenes::FindComponent<SystemMessageUI>());
}

TEST_F(PlayerInfoTest, AFlaggedPlayersCardWearsTheCheatersMark) {
    const Ref<PublicPlayerInfo> flagged = Card("p4", "Sly");
    flagged->Cheater = true;
    Popup->Init(flagged, "Leaderboard");
    EXPECT_TRUE(Shown(*Popup->CheaterIcon)) << "the server holds flags for that player";
    // The same popup takes a second card, so Init has to clear the mark as well as set it.
    Popup->Init(Card("p2", "Rook"), "Leaderboard");
    EXPECT_FALSE(Shown(*Popup->CheaterIcon));

    Popup->Init(PlayerInfoUI::OwnCard());
    EXPECT_FALSE(Shown(*Popup->CheaterIcon));
    Profile->Ban = true;
    // The own card is built and given to Init again after the flag changes, so that the mark is
    // decided anew.
    Popup->Init(PlayerInfoUI::OwnCard());
    EXPECT_TRUE(Shown(*Popup->CheaterIcon)) << "the own card follows the profile's own flag";
}

TEST_F(PlayerInfoTest, APopupNeverGivenACardClosesItself) {
    RunFrames();
    EXPECT_FALSE(Popup);
}

}
}
