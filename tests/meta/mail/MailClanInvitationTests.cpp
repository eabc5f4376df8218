/*
 * Opens a clan invitation from its mailbox row and reports whether the body's join panel is
 * active. The test repeats this on one profile while changing the player's clan id and the feature
 * switch, so each answer reflects the state at the time of opening. Every pass adds a new mail and
 * removes its popup before the next.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/mail/MailBodyUI.h"
#include "meta/mail/MailPanelUI.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"
#include "support/game/MenuInterface.h"

namespace game {
namespace {

/// A clan's invitation opened from the mailbox's row of the game's templates; the server never answers.
class MailClanInvitationTest : public EngineTest {
protected:
    MailClanInvitationTest() {
        Localization::LoadAtOnce();
        Peer.Reply.clear();
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        IGetCurrentPlayer::SetPlayfabId("me");
        // The profile is built on this same config object, which lets the test close the feature
        // later through Clans.
        Clans->Feature = New<FeatureConfig>();
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{New<MailboxConfig>(), Clans});
        IGetCurrentPlayer::SetProfile(Profile);
        SpawnMenuInterface();
    }
    ~MailClanInvitationTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    /// Opens an invitation of clan "c1" from its row; whether the body offers to join.
    bool OffersToJoin() {
        Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
        mail->Header = "mail.clan.header";
        mail->InvitedClanId = "c1";
        Profile->Mailbox().AddMail(mail);
        Handle<MailPanelUI> row = Instantiate(Templates::Load<MailPanelUI>("Mail/MailRow"));
        row->Init(mail, {});
        row->OnShow();
        RunFrames();
        const Handle<SceneObject> popup = UI::ActivePopup();
        const Handle<MailBodyUI> body = popup ? popup->GetComponent<MailBodyUI>() : Handle<MailBodyUI>();
        EXPECT_TRUE(body);
        const bool offered = body && body->JoinClanPanel->IsActiveSelf();
        // Without removing the popup and running frames, the next call's ActivePopup could return
        // this body instead of its own.
        if (popup) {
            Destroy(popup.Get());
            RunFrames();
        }
        return offered;
    }

    engine::LoopbackListener Peer;
    Ref<ClanConfig> Clans = New<ClanConfig>();
    Ref<PlayerProfile> Profile;
};

}

TEST_F(MailClanInvitationTest, AnInvitationOffersToJoinOnlyWhileClansAreOpenAndThePlayerHasNone) {
    EXPECT_TRUE(OffersToJoin());
    Profile->Clan().State().Info.Id = "c2";
    EXPECT_FALSE(OffersToJoin()) << "a member of a clan is not offered another";
    // The clan id is cleared again so that the closed feature is the only reason left for the last
    // refusal.
    Profile->Clan().State().Info.Id.clear();
    Clans->Feature->DisableFeature = true;
    EXPECT_FALSE(OffersToJoin()) << "the clan feature is closed";
}

}
