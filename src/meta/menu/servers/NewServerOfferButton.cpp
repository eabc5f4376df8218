/*
 * Decides at start whether the new-server button stays on the screen, and opens the offer popup
 * from it. The offer itself lives in ServerRegistry; this class checks it against the player's
 * level and the server's age, and destroys its own object when a check fails.
 */
#include "meta/menu/servers/NewServerOfferButton.h"

#include "engine/format/DateTime.h"
#include "engine/format/TimeSpan.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/menu/UI.h"
#include "meta/menu/servers/NewServerOfferUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/server_client/ServerRegistry.h"

namespace game {

DESCRIBE(NewServerOfferButton::ShowConfig) {
    FIELD(MaxServerAgeDays);
    FIELD(MinPlayerLevel);
}

DESCRIBE(NewServerOfferButton, BehaviourWithPlayerProfile) {
    FIELD(NewServerOfferUI);
    FIELD(Notification).Optional();
    FIELD(Config);
    METHOD(OpenEvent);
}

void NewServerOfferButton::WhenStarted() {
    ServerRegistry::RefreshFromServer({});
    if (!ShouldShow()) {
        Destroy(GetSceneObject());
        return;
    }
    if (Notification) {
        Notification->SetActive(!ServerRegistry::WasOpened());
    }
}

bool NewServerOfferButton::ShouldShow() const {
    // The level is checked before the age, so a player below the minimum leaves the pending offer
    // in place for a later visit.
    if (!ServerRegistry::HasOffer() || Profile().MainChain().Level() < Config.MinPlayerLevel) {
        return false;
    }
    return IsServerFreshEnough(ServerRegistry::PendingServer());
}

bool NewServerOfferButton::IsServerFreshEnough(
    const std::optional<ServerConnectionConfig::GameServerData>& server) const {
    if (!server) {
        return false;
    }
    const std::optional<engine::DateTime> created = engine::DateTime::Parse(server->CreatedAt);
    if (created) {
        const double age = (TimeComponent::Now().ToUniversalTime() - created->ToUniversalTime()).TotalDays();
        // With a limit of 14, an age of exactly 14 days passes and 15 does not; a creation date in
        // the future gives a negative age and passes.
        if (age <= Config.MaxServerAgeDays) {
            return true;
        }
    }
    ServerRegistry::DiscardOffer();
    return false;
}

void NewServerOfferButton::OpenEvent() {
    UI::ShowPopup(NewServerOfferUI);
    if (Notification) {
        Notification->SetActive(false);
    }
}

}
