/*
 * Answers the three requests of a social network at once, with failure for Init and OpenSession,
 * so callers need no special path for a missing service.
 */
#include "meta/server_client/social/BlankSocialNetwork.h"

#include "engine/object/Log.h"

namespace game {

BlankSocialNetwork::BlankSocialNetwork(AuthProviderType type) : _type(type), _typeName(ToString(type)) {}

void BlankSocialNetwork::InitCore(std::function<void(bool, bool, bool)> onCompleted) {
    engine::Log::Info("[" + _typeName + "] BlankSocialNetwork: Init (stub, not available)");
    onCompleted(false, false, false);
}

void BlankSocialNetwork::OpenSessionCore(std::function<void(bool)> onCompleted) {
    engine::Log::Warning("[" + _typeName + "] BlankSocialNetwork: OpenSession (stub, not available)");
    onCompleted(false);
}

void BlankSocialNetwork::CloseSessionCore(std::function<void()> onCompleted) {
    engine::Log::Info("[" + _typeName + "] BlankSocialNetwork: CloseSession (stub)");
    // There is nothing to close, but the callback still runs so that a caller waiting for it can
    // go on.
    onCompleted();
}

}
