/*
 * Creates the transport and the request services together with the connection, and binds them to
 * the profile in SetProfile. The connectivity check shares one blocker among its callers: the
 * first failing check creates it, later callers add their callbacks to its OnClose, and closing it
 * clears the handle. Saving and the loaded main menu are passed on to the services concerned,
 * while several other lifecycle calls need no work here.
 */
#include "meta/server_client/ServerConnection.h"

#include "engine/scene/Templates.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/server_client/NoInternetConnectionBlocker.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/SignalRequests.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/FriendsRequests.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/LeaderboardRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/StatisticsRequests.h"
#include "platform/network/InternetReachability.h"

namespace game {

PROFILE_COMPONENT(Server, ServerConnection);

ServerConnection::ServerConnection()
    : _friends(New<FriendsRequests>()),
      _clan(New<ClanRequests>()),
      _leaderboards(New<LeaderboardRequests>()),
      _players(New<PlayerRequests>()),
      _heroes(New<HeroRequests>()),
      _statistics(New<StatisticsRequests>()),
      _signals(New<SignalRequests>()),
      _requests(New<ServerHttpRequests>()) {}

const ServerConnectionConfig& ServerConnection::Config() {
    return ServerConnectionConfig::Instance();
}

// The transport is bound ahead of the services, so it already knows the profile should a service
// reach for Requests() during its own Init.
void ServerConnection::SetProfile(PlayerProfile& profile) {
    _profile = profile;
    _requests->Init(profile);
    _friends->Init(*this, profile);
    _clan->Init(*this, profile);
    _leaderboards->Init(*this, profile);
    _players->Init(*this, profile);
    _heroes->Init(*this, profile);
    _statistics->Init(*this, profile);
    _signals->Init(*this, profile);
}

// Stays false until SetProfile has run, whatever the network and the clock say.
bool ServerConnection::HasInternetAndTrustedTime() const {
    return InternetReachability::HasInternet() && _profile && TimeComponent::IsTrusted();
}

// While a blocker stands, a new callback waits for it to close, even if the connection has come
// back in the meantime.
Handle<NoInternetConnectionBlocker> ServerConnection::CheckInternetAndServerTime(std::function<void(bool)> callback) {
    if (!HasInternetAndTrustedTime() && !_noInternetConnectionBlocker) {
        _noInternetConnectionBlocker = Instantiate(Templates::Require(NoInternetConnectionBlocker::TemplateName))
                                           ->GetComponent<NoInternetConnectionBlocker>();
        // The blocker may outlast this connection, so the listener holds a handle and tests it
        // rather than using a bare this. Clearing the member lets the next failing check show a
        // new blocker.
        Handle<ServerConnection> self(this);
        _noInternetConnectionBlocker->OnClose.Add([self](bool) {
            if (self) {
                self->_noInternetConnectionBlocker = nullptr;
            }
        });
    }
    if (!callback) {
        return _noInternetConnectionBlocker;
    }
    if (_noInternetConnectionBlocker) {
        _noInternetConnectionBlocker->OnClose.Add(std::move(callback));
    } else {
        // Without a blocker the check above has passed, so the callback runs before this method
        // returns.
        callback(true);
    }
    return _noInternetConnectionBlocker;
}

void ServerConnection::Deinit() {
    _signals->Close();
}

void ServerConnection::BeforeSave() {
    _clan->BeforeSave();
}

void ServerConnection::OnMainMenuLoaded() {
    _players->UpdatePlayerInfo(false);
    _clan->OnMainMenuLoaded();
}

// Nothing to set up yet: the services are bound in SetProfile, which brings the profile they need.
void ServerConnection::Init(ProfileComponentModelContainer&, const ProfileConfigs&) {}

void ServerConnection::Load() {}

void ServerConnection::GameStart() {}

void ServerConnection::UpdateVersion(const std::string&, const std::string&) {}

void ServerConnection::ReturnAfterLongPause() {}

void ServerConnection::BeforeMainMenuLoaded() {}

void ServerConnection::OnBattleLoaded() {}

}
