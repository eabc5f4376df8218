/*
 * Maps devices to players and issues tokens bound to the session stored in the player's row.
 * Replacing that session is what ends older tokens: Admit compares a token's session with the
 * stored one. Logging in again on a known device keeps the session, while moving a device to a
 * player starts a new one.
 */
#include "server/Accounts.h"

#include "server/RandomText.h"

#include <algorithm>

namespace server {

namespace {

constexpr std::string_view BearerPrefix = "Bearer ";
constexpr std::size_t PlayerIdBytes = 8;
constexpr std::size_t SessionIdBytes = 16;

}

Accounts::Accounts(Database& database, const TokenService& tokens, const ServerClock& clock)
    : _database(database), _tokens(tokens), _clock(clock) {}

Accounts::Login Accounts::LoginDevice(const std::string& deviceId) {
    // An empty id means the device is unknown. The player's row must exist before SessionToken
    // runs, because the token takes its session from there.
    std::string playerId = PlayerOfDevice(deviceId);
    if (playerId.empty()) {
        playerId = CreatePlayer(deviceId);
    }
    return {.PlayerId = playerId, .Token = SessionToken(playerId), .KickedSessionId = {}};
}

Accounts::Login Accounts::MoveDevice(const std::string& deviceId, const std::string& playerId) {
    // Read before the update below, which overwrites the session that has to be reported as
    // kicked.
    std::string oldSession = CurrentSession(playerId);
    // Clears both sides: the player's former devices and the device's former player.
    _database.Prepare("DELETE FROM devices WHERE player = ? OR device = ?").Bind(1, playerId).Bind(2, deviceId).Run();
    _database.Prepare("INSERT INTO devices (device, player) VALUES (?, ?)").Bind(1, deviceId).Bind(2, playerId).Run();
    _database.Prepare("UPDATE players SET session = ? WHERE id = ?")
        .Bind(1, RandomText::Hex(SessionIdBytes))
        .Bind(2, playerId)
        .Run();
    // The token is issued after the update and so carries the new session.
    return {.PlayerId = playerId, .Token = SessionToken(playerId), .KickedSessionId = oldSession};
}

std::optional<Accounts::Identity> Accounts::Authenticate(std::string_view token) const {
    return Admit(Verify(token));
}

std::optional<TokenService::Claims> Accounts::Verify(std::string_view token) const {
    auto sameLetter = [](char a, char b) { return std::tolower(a) == std::tolower(b); };
    // The scheme is matched without regard to case, so "bearer abc" is verified as "abc". A text
    // without the prefix is taken as the token itself.
    if (token.size() > BearerPrefix.size() &&
        std::ranges::equal(token.substr(0, BearerPrefix.size()), BearerPrefix, sameLetter)) {
        token.remove_prefix(BearerPrefix.size());
    }
    return _tokens.Verify(token);
}

std::optional<Accounts::Identity> Accounts::Admit(const std::optional<TokenService::Claims>& claims) const {
    if (!claims || claims->SessionId != CurrentSession(claims->PlayerId)) {
        return std::nullopt;
    }
    return Identity{.PlayerId = claims->PlayerId, .SessionId = claims->SessionId, .LoadOnly = claims->Scope == "load"};
}

std::string Accounts::LoadToken(const std::string& playerId) const {
    // The token shares the player's current session, so it stops working when that session is
    // replaced.
    return _tokens.Issue({.PlayerId = playerId, .SessionId = CurrentSession(playerId), .Scope = "load"}, _clock.Now());
}

std::string Accounts::SessionToken(const std::string& playerId) const {
    return _tokens.Issue({.PlayerId = playerId, .SessionId = CurrentSession(playerId), .Scope = {}}, _clock.Now());
}

bool Accounts::Exists(const std::string& playerId) const {
    // Relies on every player row having a session, which both CreatePlayer and SeatPlayer write.
    return !CurrentSession(playerId).empty();
}

void Accounts::SeatPlayer(const std::string& playerId) {
    // An id that already exists is left as it is, so a real player keeps the session and stays
    // logged in.
    _database.Prepare("INSERT OR IGNORE INTO players (id, session, created) VALUES (?, ?, ?)")
        .Bind(1, playerId)
        .Bind(2, RandomText::Hex(SessionIdBytes))
        .Bind(3, _clock.Now())
        .Run();
}

std::string Accounts::PlayerOfDevice(const std::string& deviceId) const {
    Statement select = _database.Prepare("SELECT player FROM devices WHERE device = ?");
    select.Bind(1, deviceId);
    return select.Step() ? select.Text(0) : std::string();
}

std::string Accounts::CreatePlayer(const std::string& deviceId) {
    std::string playerId = RandomText::Hex(PlayerIdBytes);
    _database.Prepare("INSERT INTO players (id, session, created) VALUES (?, ?, ?)")
        .Bind(1, playerId)
        .Bind(2, RandomText::Hex(SessionIdBytes))
        .Bind(3, _clock.Now())
        .Run();
    _database.Prepare("INSERT INTO devices (device, player) VALUES (?, ?)").Bind(1, deviceId).Bind(2, playerId).Run();
    return playerId;
}

std::string Accounts::CurrentSession(const std::string& playerId) const {
    Statement select = _database.Prepare("SELECT session FROM players WHERE id = ?");
    select.Bind(1, playerId);
    return select.Step() ? select.Text(0) : std::string();
}

}
