/*
 * Decides whether the shelter's entry badge is lit and switches its objects to match. Refresh
 * gathers the answers of the friends, mail and clan components, with the clan part judged by
 * ClanNeedsAttention. While the object is enabled it listens to the friends service, so a change
 * there runs Refresh again.
 */
#include "meta/friends/screens/ShelterNotificationBudge.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/war/ClanWarButtonInShelter.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/modes/AdCinemaComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/FriendsRequests.h"

namespace game {

DESCRIBE(ShelterNotificationBudge, RefreshableUI) {
    FIELD(Notification);
    FIELD(NotificationAds).Optional();
}

void ShelterNotificationBudge::WhenEnabled() {
    RefreshableUI::WhenEnabled();
    if (HasProfile()) {
        Profile().Server().Friends().OnChanged.Add(this, &ShelterNotificationBudge::Refresh);
    }
}

void ShelterNotificationBudge::WhenDisabled() {
    RefreshableUI::WhenDisabled();
    if (HasProfile()) {
        // Takes the same object and method that WhenEnabled added, so a disabled badge is no
        // longer called.
        Profile().Server().Friends().OnChanged.Remove(this, &ShelterNotificationBudge::Refresh);
    }
}

// Refresh calls this only after its profile check, since the profile is read at once. Having no
// clan or no clan config means no, which also guards the config reads below.
bool ShelterNotificationBudge::ClanNeedsAttention() {
    ClanComponent& clan = Profile().Clan();
    if (!clan.HasClan() || !clan.Config()) {
        return false;
    }
    // With 3 free attempts configured and 2 made, 2 < 3 lights the badge; at 3 made, only
    // uncollected rewards count here.
    const bool fee = clan.FeeAttemps() < clan.Config()->FeeFreeAttemps || clan.HasFeeRewardsToCollect();
    const bool war = ClanWarButtonInShelter::ClanWarAvailable() && Profile().ClanWar().NeedShowNotification();
    return Profile().Server().Clan().HasImportantMessages() || fee || clan.GiftNotification() ||
           clan.RaidNotification() || war;
}

void ShelterNotificationBudge::Refresh() {
    if (!Game::Inited() || !HasProfile()) {
        Notification->SetActive(false);
        return;
    }
    const bool shown = Profile().Friends().NeedShowNotification() || Profile().Mailbox().NeedShowNotification() ||
                       ClanNeedsAttention();
    Notification->SetActive(shown);
    if (NotificationAds) {
        NotificationAds->SetActive(!shown && Profile().AdCinema().NeedShowNotification());
    }
}

}
