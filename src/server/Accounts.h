#pragma once

#include "server/Database.h"
#include "server/ServerClock.h"
#include "server/TokenService.h"

#include <optional>
#include <string>

namespace server {

/// Players, the devices they play on and their one live session. A device belongs to one player; a player has one
/// current device and one current session, and a token is honoured only while its session is the current one.
/// Every operation runs inside the caller's transaction.
class Accounts {
public:
    struct Login {
        std::string PlayerId;
        std::string Token;
        std::string KickedSessionId;  ///< The session this login replaced; empty when none was replaced.
    };

    struct Identity {
        std::string PlayerId;
        std::string SessionId;
        bool LoadOnly = false;  ///< A token that may only read the player's cloud save.
    };

    Accounts(Database& database, const TokenService& tokens, const ServerClock& clock);

    /// The device's player and session, created on its first login.
    Login LoginDevice(const std::string& deviceId);
    /// Makes the device the player's only device under a new session; the player's other devices are forgotten.
    Login MoveDevice(const std::string& deviceId, const std::string& playerId);
    /// The identity of an "Authorization" header value or a bare token, while its session is current.
    std::optional<Identity> Authenticate(std::string_view token) const;
    /// The claims of an "Authorization" header value or a bare token whose signature holds. Reads no database, so
    /// it may run on any thread.
    std::optional<TokenService::Claims> Verify(std::string_view token) const;
    /// The identity of verified claims while their session is current; nothing, and nothing read, without claims.
    std::optional<Identity> Admit(const std::optional<TokenService::Claims>& claims) const;
    /// A token that lets its holder read the player's cloud save and nothing else.
    std::string LoadToken(const std::string& playerId) const;
    std::string SessionToken(const std::string& playerId) const;

    bool Exists(const std::string& playerId) const;
    /// Makes a player of that id when there is none, with a session that no token carries and no device: a rival that
    /// the administrator puts beside the real players. Its id must be new to every board it later appears on.
    void SeatPlayer(const std::string& playerId);
    /// The player that a device logs in as, or empty.
    std::string PlayerOfDevice(const std::string& deviceId) const;

private:
    std::string CreatePlayer(const std::string& deviceId);
    std::string CurrentSession(const std::string& playerId) const;

    Database& _database;
    const TokenService& _tokens;
    const ServerClock& _clock;
};

}
