#include "meta/server_client/ServerConnection.h"

#include "core/services/TimeController.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/SignalRequests.h"
#include "platform/network/InternetReachability.h"

namespace game {

PROFILE_COMPONENT(Server, ServerConnection);

ServerConnection::ServerConnection() : _signals(New<SignalRequests>()), _requests(New<ServerHttpRequests>()) {}

const ServerConnectionConfig& ServerConnection::Config() {
    return ServerConnectionConfig::Instance();
}

void ServerConnection::SetProfile(PlayerProfile& profile) {
    _profile = profile;
    _requests->Init(profile);
    _signals->Init(*this, profile);
}

bool ServerConnection::HasInternetAndTrustedTime() const {
    // TODO(feature): ask the profile's time component once it exists; it reports the trusted clock's state.
    return InternetReachability::HasInternet() && _profile && TimeController::Instance().IsTrusted();
}

void ServerConnection::Deinit() {
    _signals->Close();
}

void ServerConnection::BeforeSave() {
    // TODO(feature): forward to the clan service's BeforeSave.
}

void ServerConnection::OnMainMenuLoaded() {
    // TODO(feature): UpdatePlayerInfo of the players service without hero info, then the clan service's
    // OnMainMenuLoaded.
}

void ServerConnection::Init(ProfileComponentModelContainer&, const ProfileConfigs&) {}

void ServerConnection::Load() {}

void ServerConnection::GameStart() {}

void ServerConnection::UpdateVersion(const std::string&, const std::string&) {}

void ServerConnection::ReturnAfterLongPause() {}

void ServerConnection::BeforeMainMenuLoaded() {}

void ServerConnection::OnBattleLoaded() {}

}
