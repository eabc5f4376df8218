#include "meta/server_client/ServerConnection.h"

#include "engine/scene/Templates.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/server_client/NoInternetConnectionBlocker.h"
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
    return InternetReachability::HasInternet() && _profile && TimeComponent::IsTrusted();
}

Handle<NoInternetConnectionBlocker> ServerConnection::CheckInternetAndServerTime(std::function<void(bool)> callback) {
    if (!HasInternetAndTrustedTime() && !_noInternetConnectionBlocker) {
        _noInternetConnectionBlocker = Instantiate(Templates::Require(NoInternetConnectionBlocker::TemplateName))
                                           ->GetComponent<NoInternetConnectionBlocker>();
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
        callback(true);
    }
    return _noInternetConnectionBlocker;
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
