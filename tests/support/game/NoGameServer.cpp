// The shipped content points the game at the address where a player's own server runs. A test that boots the game
// plays against a port of its own where nothing listens instead, from every restart on, unless it points the game at
// a server of its own.
#include "engine/net/UnansweredPort.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

void PointTheGameAtNoServer() {
    ServerConnectionConfig::OverrideServerUrl(engine::UnansweredPort::OfThisProcess().Url());
}

[[maybe_unused]] const bool pointed = engine::EngineTest::AddRestartStep(PointTheGameAtNoServer);

}
}
