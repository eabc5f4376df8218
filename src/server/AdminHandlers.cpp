/*
 * Lets a local caller steer a running server by changing settings, time, server list and player
 * data through POST requests. Each handler reads a JSON body, throws BadRequest on input it
 * refuses, and replies with the resulting state or stamp. Mails and profile changes go through the
 * shared deliveries, while pushes wait until the request's transaction is committed.
 */
#include "server/AdminHandlers.h"

#include "server/HandlerBinding.h"
#include "server/PlayerCard.h"

#include <array>

namespace server {

namespace {

// The refusal text in Push spells out these names too, so the two have to change together.
constexpr std::array<std::string_view, 3> PushTargets = {"RefreshFriends", "RefreshClan", "XCoinBalanceChanged"};
constexpr std::size_t LongestPlayerId = 64;
constexpr std::size_t LongestFlags = 1024;

}

void AdminHandlers::Register(Router& router) {
    using Access = Router::Access;
    // The routes are bound to this object, which must therefore outlive the router's use of them.
    router.Add("POST", "admin/settings", Access::Loopback, Bind(this, &AdminHandlers::Settings));
    router.Add("POST", "admin/clock", Access::Loopback, Bind(this, &AdminHandlers::Clock));
    router.Add("POST", "admin/mail", Access::Loopback, Bind(this, &AdminHandlers::Mail));
    router.Add("POST", "admin/change", Access::Loopback, Bind(this, &AdminHandlers::Change));
    router.Add("POST", "admin/servers", Access::Loopback, Bind(this, &AdminHandlers::Servers));
    router.Add("POST", "admin/push", Access::Loopback, Bind(this, &AdminHandlers::Push));
    router.Add("POST", "admin/card", Access::Loopback, Bind(this, &AdminHandlers::Card));
    router.Add("POST", "admin/ban", Access::Loopback, Bind(this, &AdminHandlers::Ban));
}

ServerReply AdminHandlers::Settings(ServerRequest& request) {
    _context.Settings.Apply(request.JsonBody());
    // The reply is the whole settings state after the change, not just the fields that were sent.
    return ServerReply::FromJson(_context.Settings.ToJson());
}

ServerReply AdminHandlers::Clock(ServerRequest& request) {
    const Json& body = request.JsonBody();
    long long offset = Field::Integer(body, "Offset", _context.Clock.Offset());
    // Now minus the offset is the real time. With real time 1000 and offset 50, an At of 5000
    // gives 5000 - (1050 - 50) = 4000. At replaces any Offset in the same body.
    if (body.contains("At")) {
        // An absolute moment, so that a scenario plays on the same date whatever the real one.
        offset = Field::Integer(body, "At") - (_context.Clock.Now() - _context.Clock.Offset());
    }
    // Advance is added last, on top of whichever offset was chosen: after the At above, an Advance
    // of 10 gives 4010 and the clock shows 5010.
    offset += Field::Integer(body, "Advance");
    _context.Clock.SetOffset(offset);
    // The offset is stored as a setting as well as applied to the running clock.
    _context.Data.SetSetting("clock.offset", std::to_string(offset));
    return ServerReply::FromJson({{"Offset", offset}, {"Now", _context.Clock.Now()}});
}

ServerReply AdminHandlers::Mail(ServerRequest& request) {
    const Json& body = request.JsonBody();
    Json mail = body.value("Mail", Json());
    // A missing Mail is null here, so it is refused just like one of the wrong type.
    if (!mail.is_object()) {
        throw BadRequest("Mail must be a mail object");
    }
    if (!mail.contains("Date")) {
        // The default date comes from the server's shifted clock, in line with the stamp's time
        // below.
        mail["Date"] = _context.Clock.Now();
    }
    long long stamp = _deliveries.Add(ExistingPlayer(body), Deliveries::Kind::Mail, mail, _context.Clock.Now());
    return ServerReply::FromJson({{"Stamp", stamp}});
}

ServerReply AdminHandlers::Change(ServerRequest& request) {
    const Json& body = request.JsonBody();
    std::string id = Field::Text(body, "Id");
    std::string data = Field::Text(body, "Data");
    // Parsing with exceptions off turns malformed text into a discarded value, which is no object.
    // Bad syntax and a wrong type thus get the same answer. Data is delivered as the original
    // text, not as the parsed value.
    if (id.empty() || !Json::parse(data, nullptr, false).is_object()) {
        throw BadRequest("a change needs an Id and Data that is a JSON object");
    }
    long long stamp = _deliveries.Add(ExistingPlayer(body), Deliveries::Kind::Change, {{"Id", id}, {"Data", data}},
                                      _context.Clock.Now());
    return ServerReply::FromJson({{"Stamp", stamp}});
}

ServerReply AdminHandlers::Servers(ServerRequest& request) {
    // The sent list replaces the stored one as a whole, so a body without Servers clears it.
    Json servers = request.JsonBody().value("Servers", Json::array());
    if (!servers.is_array()) {
        throw BadRequest("Servers must be a list");
    }
    _context.Data.Execute("DELETE FROM servers");
    int position = 0;
    for (const Json& server : servers) {
        if (!server.is_object() || Field::Text(server, "Name").empty()) {
            throw BadRequest("every server needs a Name");
        }
        Field::Flag(server, "Dev");
        // The position keeps the order of the list, from 0. The whole object is stored, including
        // fields that are not looked at here.
        _context.Data.Prepare("INSERT INTO servers (position, name, json) VALUES (?, ?, ?)")
            .Bind(1, position++)
            .Bind(2, Field::Text(server, "Name"))
            .Bind(3, server.dump())
            .Run();
    }
    return ServerReply::FromJson({{"Servers", servers}});
}

ServerReply AdminHandlers::Push(ServerRequest& request) {
    const Json& body = request.JsonBody();
    std::string target = Field::Text(body, "Target");
    if (std::ranges::find(PushTargets, target) == PushTargets.end()) {
        throw BadRequest("Target must be RefreshFriends, RefreshClan or XCoinBalanceChanged");
    }
    std::string player = ExistingPlayer(body);
    Json argument = body.value("Argument", Json::object());
    // The push waits for the commit, so that a client reacting to it finds the committed data. The
    // values are captured by copy because the locals are gone by then.
    request.AfterCommit.push_back(
        [this, player, target, argument] { _context.Realtime.Push(player, target, argument); });
    return ServerReply::FromJson(Json::object());
}

/// Seats a rival, as if that player had published the card itself.
ServerReply AdminHandlers::Card(ServerRequest& request) {
    const Json& body = request.JsonBody();
    std::string player = Field::Text(body, "PlayerId");
    if (player.empty() || player.size() > LongestPlayerId) {
        throw BadRequest("PlayerId must name a player");
    }
    Json card = PlayerCard::Checked(body.value("Card", Json()), player);
    // The row must exist before the update, which would otherwise change nothing. For a player
    // already there, only the card is replaced.
    _context.Players.SeatPlayer(player);
    _context.Data.Prepare("UPDATE players SET card = ? WHERE id = ?").Bind(1, card.dump()).Bind(2, player).Run();
    return ServerReply::FromJson(card);
}

/// Replaces the suspect flags held for a player; empty clears them.
ServerReply AdminHandlers::Ban(ServerRequest& request) {
    const Json& body = request.JsonBody();
    std::string player = ExistingPlayer(body);
    std::string flags = Field::Text(body, "Ban");
    if (flags.size() > LongestFlags) {
        throw BadRequest("Ban is too long");
    }
    _context.Data.Prepare("UPDATE players SET ban = ? WHERE id = ?").Bind(1, flags).Bind(2, player).Run();
    return ServerReply::FromJson({{"Ban", flags}});
}

std::string AdminHandlers::ExistingPlayer(const Json& body) const {
    std::string player = Field::Text(body, "PlayerId");
    // Players seated through Card pass as well, since they have a session like any other.
    if (!_context.Players.Exists(player)) {
        throw BadRequest("PlayerId must name a player");
    }
    return player;
}

}
