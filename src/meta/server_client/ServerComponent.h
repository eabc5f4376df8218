#pragma once

#include "engine/object/Handle.h"
#include "engine/object/Object.h"

#include <string>

namespace game {

class PlayerProfile;
class ServerConnection;

/// What a request service of the server connection is given once its profile is known.
class IServerComponent : public virtual Object {
public:
    virtual void Init(ServerConnection& server, PlayerProfile& profile) = 0;
};

/// The base of the request services: leaderboards, statistics, the hub, clans, friends, players and heroes. A service
/// reaches the server through Server().Requests().
class ServerComponent : public IServerComponent {
public:
    void Init(ServerConnection& server, PlayerProfile& profile) override;

    /// Null until Init.
    Handle<ServerConnection> Server() const { return _server; }
    Handle<PlayerProfile> Profile() const { return _profile; }
    /// The bound profile's player id, else the stored current player id.
    std::string PlayfabId() const;

private:
    Handle<ServerConnection> _server;
    Handle<PlayerProfile> _profile;
};

}
