/*
 * Answers the friends requests from the friends, invites and players tables. A friendship is two
 * rows, one from each side, and the energy in a row is the gift waiting for that row's player; an
 * invitation is one row from sender to receiver. Invite and Accept both end in BefriendChecked,
 * which tests the limits, writes the two rows and clears the invitations. Pushes to the other
 * player are queued on the request by Refresh instead of being sent while the tables are still
 * being changed.
 */
#include "server/FriendsHandlers.h"

#include "server/HandlerBinding.h"
#include "server/PlayerCard.h"

#include <algorithm>

namespace server {

namespace {

// Sent as plain numbers in the "Result" of the invite and accept replies, so a changed value
// changes the protocol. Self is the player who makes the request, Friend the other one.
enum FriendActionResult { Success = 0, SelfMaxFriends = 1, FriendMaxFriends = 2 };

constexpr int MostSuggestions = 10;
constexpr int MostFound = 20;
constexpr long long MostLikesAtOnce = 10;
/// The most likes a long absence brings: fifteen days of ten.
constexpr long long MostAwayLikes = 150;

Json FriendInfo(const std::string& id, long long energy) {
    return {{"PlayfabId", id}, {"Energy", energy}};
}

}

// Each route is bound to this object, which must therefore live as long as the router may call it.
void FriendsHandlers::Register(Router& router) {
    using Access = Router::Access;
    router.Add("POST", "friends/GetFriends", Access::Player, Bind(this, &FriendsHandlers::GetFriends));
    router.Add("POST", "friends/invite", Access::Player, Bind(this, &FriendsHandlers::Invite));
    router.Add("POST", "friends/AcceptFriend", Access::Player, Bind(this, &FriendsHandlers::Accept));
    router.Add("POST", "friends/RemoveFriend", Access::Player, Bind(this, &FriendsHandlers::Remove));
    router.Add("POST", "friends/SendEnergy", Access::Player, Bind(this, &FriendsHandlers::SendEnergy));
    router.Add("POST", "friends/like", Access::Player, Bind(this, &FriendsHandlers::Like));
    router.Add("POST", "friends/find", Access::Player, Bind(this, &FriendsHandlers::Find));
    router.Add("POST", "admin/friend", Access::Loopback, Bind(this, &FriendsHandlers::AdminFriend));
}

// Gifts are read before the update sets them to 0; in the other order they would be lost. A row
// with energy 1 is reported as 1 by this call and as 0 by the next, unless a new gift has come in
// between.
ServerReply FriendsHandlers::GetFriends(ServerRequest& request) {
    const Json& body = request.JsonBody();
    Json friends = Json::array();
    Statement select = _context.Data.Prepare("SELECT friend, energy FROM friends WHERE player = ? ORDER BY friend");
    select.Bind(1, request.PlayerId);
    while (select.Step()) {
        friends.push_back(FriendInfo(select.Text(0), select.Integer(1)));
    }
    // A gift is handed over once: the game keeps it from here on.
    _context.Data.Prepare("UPDATE friends SET energy = 0 WHERE player = ?").Bind(1, request.PlayerId).Run();
    // Lists the invitations the player has received, oldest first; those he has sent are not part
    // of the reply.
    Json pending = Json::array();
    Statement invites = _context.Data.Prepare("SELECT sender FROM invites WHERE receiver = ? ORDER BY created");
    invites.Bind(1, request.PlayerId);
    while (invites.Step()) {
        pending.push_back(FriendInfo(invites.Text(0), 0));
    }
    Json suggested = Field::Flag(body, "NeedSuggestions")
                         ? Suggestions(request.PlayerId, Field::Texts(body, "ExcludeSuggestions"))
                         : Json::array();
    return ServerReply::FromJson({{"Friends", friends}, {"PendingApprove", pending}, {"SuggestedFriends", suggested}});
}

// An invitation that meets one from the other side becomes a friendship at once. Between players
// who are friends already nothing is written, yet the result is Success and the push still goes
// out.
ServerReply FriendsHandlers::Invite(ServerRequest& request) {
    std::string other = OtherPlayer(request);
    int result = Success;
    if (HasInvited(other, request.PlayerId)) {
        result = BefriendChecked(request.PlayerId, other);
    } else if (!AreFriends(request.PlayerId, other)) {
        // The caller's own limit is tested first, so when both are full the answer is
        // SelfMaxFriends. With a limit of 50, a player with 49 friends may still invite and one
        // with 50 may not.
        result = FriendCount(request.PlayerId) >= MostFriends ? SelfMaxFriends
                 : FriendCount(other) >= MostFriends          ? FriendMaxFriends
                                                              : Success;
        if (result == Success) {
            _context.Data.Prepare("INSERT OR IGNORE INTO invites (sender, receiver, created) VALUES (?, ?, ?)")
                .Bind(1, request.PlayerId)
                .Bind(2, other)
                .Bind(3, _context.Clock.Now())
                .Run();
        }
    }
    if (result == Success) {
        Refresh(request, other);
    }
    return ServerReply::FromJson({{"Result", result}});
}

// Accepting again after the friendship exists gives the same reply as the first time, without a
// write or a push. When no invitation is waiting, for instance because it was withdrawn, the
// result is still Success but "Friend" is null, so the caller has to look at both.
ServerReply FriendsHandlers::Accept(ServerRequest& request) {
    std::string other = OtherPlayer(request);
    if (AreFriends(request.PlayerId, other)) {
        return ServerReply::FromJson({{"Result", Success}, {"Friend", FriendInfo(other, 0)}});
    }
    if (!HasInvited(other, request.PlayerId)) {
        return ServerReply::FromJson({{"Result", Success}, {"Friend", nullptr}});
    }
    int result = BefriendChecked(request.PlayerId, other);
    // When the sender is full his invitation is dropped and no longer shows as pending. When the
    // accepting player is full it stays, and can be accepted once he has removed a friend.
    if (result == FriendMaxFriends) {
        _context.Data.Prepare("DELETE FROM invites WHERE sender = ? AND receiver = ?")
            .Bind(1, other)
            .Bind(2, request.PlayerId)
            .Run();
    }
    if (result != Success) {
        return ServerReply::FromJson({{"Result", result}, {"Friend", nullptr}});
    }
    Refresh(request, other);
    return ServerReply::FromJson({{"Result", Success}, {"Friend", FriendInfo(other, 0)}});
}

// Also serves to decline or withdraw an invitation, as both tables are cleared in both directions.
// The id is not put through OtherPlayer, so rows can be removed even if that player no longer
// exists; an id without rows deletes nothing.
ServerReply FriendsHandlers::Remove(ServerRequest& request) {
    std::string other = Field::Text(request.JsonBody(), "Id");
    _context.Data.Prepare("DELETE FROM friends WHERE (player = ?1 AND friend = ?2) OR (player = ?2 AND friend = ?1)")
        .Bind(1, request.PlayerId)
        .Bind(2, other)
        .Run();
    _context.Data
        .Prepare("DELETE FROM invites WHERE (sender = ?1 AND receiver = ?2) OR (sender = ?2 AND receiver = ?1)")
        .Bind(1, request.PlayerId)
        .Bind(2, other)
        .Run();
    Refresh(request, other);
    return ServerReply::FromJson(FriendInfo(other, 0));
}

ServerReply FriendsHandlers::SendEnergy(ServerRequest& request) {
    if (Field::Text(request.JsonBody(), "Id").empty()) {
        return SendEnergyToAll(request);
    }
    std::string other = OtherPlayer(request);
    if (!AreFriends(request.PlayerId, other)) {
        return ServerReply::Error(403, "energy goes to friends only");
    }
    // The gift lies in the receiver's row, which is why the other player is bound as player and
    // the caller as friend. Energy is set to 1 and not added to, so a second gift before the first
    // is collected changes nothing.
    _context.Data.Prepare("UPDATE friends SET energy = 1 WHERE player = ? AND friend = ?")
        .Bind(1, other)
        .Bind(2, request.PlayerId)
        .Run();
    Refresh(request, other);
    return ServerReply::FromJson(Json::object());
}

ServerReply FriendsHandlers::SendEnergyToAll(ServerRequest& request) {
    std::vector<std::string> friends;
    Statement select = _context.Data.Prepare("SELECT friend FROM friends WHERE player = ?");
    select.Bind(1, request.PlayerId);
    while (select.Step()) {
        friends.push_back(select.Text(0));
    }
    // One update reaches every friend, because each of them has a row that names the caller as
    // friend. The ids gathered above serve only for the pushes.
    _context.Data.Prepare("UPDATE friends SET energy = 1 WHERE friend = ?").Bind(1, request.PlayerId).Run();
    for (const std::string& other : friends) {
        Refresh(request, other);
    }
    return ServerReply::FromJson(Json::object());
}

/// A player may like himself only with the likes that the game counts for the days he was away.
ServerReply FriendsHandlers::Like(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const bool self = Field::Text(body, "Id") == request.PlayerId;
    // OtherPlayer refuses the caller's own id, so a player liking himself has to bypass it.
    std::string other = self ? request.PlayerId : OtherPlayer(request);
    // Brings the count into range instead of refusing it: 25 becomes 10 for another player but
    // stays 25 for oneself, and 0 or a negative number becomes 1, so a request can never lower the
    // total.
    long long count = std::clamp(Field::Integer(body, "Count", 1), 1LL, self ? MostAwayLikes : MostLikesAtOnce);
    _context.Data.Prepare("UPDATE players SET likes = likes + ? WHERE id = ?").Bind(1, count).Bind(2, other).Run();
    Statement likes = _context.Data.Prepare("SELECT likes, card FROM players WHERE id = ?");
    likes.Bind(1, other);
    likes.Step();
    long long total = likes.Integer(0);
    // The card carries its own copy of the total, which is rewritten from the column so that the
    // two agree. A player with an empty card has only the column changed.
    if (!likes.Text(1).empty()) {
        Json card = PlayerCard::Parse(likes.Text(1), other);
        card["Likes"] = total;
        _context.Data.Prepare("UPDATE players SET card = ? WHERE id = ?").Bind(1, card.dump()).Bind(2, other).Run();
    }
    return ServerReply::FromJson({{"Likes", total}});
}

ServerReply FriendsHandlers::Find(ServerRequest& request) {
    std::string text = Field::Text(request.JsonBody(), "Text");
    Json found = Json::array();
    if (text.empty()) {
        return ServerReply::FromJson({{"Friends", Suggestions(request.PlayerId, {})}});
    }
    // Matches a whole id or any part of a name regardless of case. Since instr takes the text
    // literally, % and _ are not wildcards as they would be with LIKE. Players without a card are
    // left out, and those seen last come first.
    Statement select = _context.Data.Prepare(
        "SELECT id FROM players WHERE id != ?1 AND card != '' AND "
        "(id = ?2 OR instr(lower(json_extract(card, '$.Name')), lower(?2)) > 0) ORDER BY last_seen DESC LIMIT ?3");
    select.Bind(1, request.PlayerId).Bind(2, text).Bind(3, MostFound);
    while (select.Step()) {
        found.push_back(FriendInfo(select.Text(0), 0));
    }
    return ServerReply::FromJson({{"Friends", found}});
}

/// Seats a made-up player beside a real one as an invitation or as a friend, with a gift waiting when asked, so that
/// a test can play the friends screens alone.
ServerReply FriendsHandlers::AdminFriend(ServerRequest& request) {
    const Json& body = request.JsonBody();
    std::string seated = Field::Text(body, "PlayerId");
    std::string player = Field::Text(body, "FriendId");
    if (!_context.Players.Exists(seated) || !_context.Players.Exists(player) || seated == player) {
        throw BadRequest("PlayerId and FriendId must name two players");
    }
    if (Field::Flag(body, "Invite")) {
        _context.Data.Prepare("INSERT OR IGNORE INTO invites (sender, receiver, created) VALUES (?, ?, ?)")
            .Bind(1, seated)
            .Bind(2, player)
            .Bind(3, _context.Clock.Now())
            .Run();
    } else {
        // Writes both rows directly, without the limit test of BefriendChecked.
        _context.Data.Prepare("INSERT OR IGNORE INTO friends (player, friend) VALUES (?1, ?2), (?2, ?1)")
            .Bind(1, seated)
            .Bind(2, player)
            .Run();
    }
    // The gift goes from the seated player to the real one and needs a friendship row to lie in;
    // where there is only an invitation, the update touches nothing.
    if (Field::Flag(body, "Energy")) {
        _context.Data.Prepare("UPDATE friends SET energy = 1 WHERE player = ? AND friend = ?")
            .Bind(1, player)
            .Bind(2, seated)
            .Run();
    }
    Refresh(request, player);
    return ServerReply::FromJson(Json::object());
}

// Reports a bad id by throwing. The handlers call it before their first write, so a refused
// request has changed nothing.
std::string FriendsHandlers::OtherPlayer(const ServerRequest& request) const {
    std::string other = Field::Text(request.JsonBody(), "Id");
    if (other.empty() || other == request.PlayerId || !_context.Players.Exists(other)) {
        throw BadRequest("Id must name another player");
    }
    return other;
}

// Asking in one direction is enough, because the two rows of a friendship are written and deleted
// together.
bool FriendsHandlers::AreFriends(const std::string& player, const std::string& other) const {
    Statement select = _context.Data.Prepare("SELECT 1 FROM friends WHERE player = ? AND friend = ?");
    select.Bind(1, player).Bind(2, other);
    return select.Step();
}

// The direction matters: Invite and Accept pass the other player as sender to learn whether an
// invitation is waiting for the caller.
bool FriendsHandlers::HasInvited(const std::string& sender, const std::string& receiver) const {
    Statement select = _context.Data.Prepare("SELECT 1 FROM invites WHERE sender = ? AND receiver = ?");
    select.Bind(1, sender).Bind(2, receiver);
    return select.Step();
}

int FriendsHandlers::FriendCount(const std::string& player) const {
    Statement select = _context.Data.Prepare("SELECT COUNT(*) FROM friends WHERE player = ?");
    select.Bind(1, player);
    select.Step();
    return static_cast<int>(select.Integer(0));
}

// Both limits are tested before anything is written, so a refusal leaves friendships and
// invitations as they were.
int FriendsHandlers::BefriendChecked(const std::string& player, const std::string& other) {
    if (FriendCount(player) >= MostFriends) {
        return SelfMaxFriends;
    }
    if (FriendCount(other) >= MostFriends) {
        return FriendMaxFriends;
    }
    _context.Data.Prepare("INSERT OR IGNORE INTO friends (player, friend) VALUES (?1, ?2), (?2, ?1)")
        .Bind(1, player)
        .Bind(2, other)
        .Run();
    // Clears both directions, so that no invitation between the two outlasts their becoming
    // friends.
    _context.Data
        .Prepare("DELETE FROM invites WHERE (sender = ?1 AND receiver = ?2) OR (sender = ?2 AND receiver = ?1)")
        .Bind(1, player)
        .Bind(2, other)
        .Run();
    return Success;
}

Json FriendsHandlers::Suggestions(const std::string& player, const std::vector<std::string>& excluded) const {
    Statement select = _context.Data.Prepare("SELECT id FROM players WHERE id != ?1 AND card != '' "
                                             "AND id NOT IN (SELECT friend FROM friends WHERE player = ?1) "
                                             "AND id NOT IN (SELECT receiver FROM invites WHERE sender = ?1) "
                                             "AND id NOT IN (SELECT sender FROM invites WHERE receiver = ?1) "
                                             "ORDER BY last_seen DESC LIMIT ?2");
    // The excluded ids are sifted out below, after the query's limit, so the limit is raised by
    // their number: with 3 excluded, 13 rows are asked for, and 10 remain even if all 3 are among
    // them.
    select.Bind(1, player).Bind(2, MostSuggestions + static_cast<int>(excluded.size()));
    Json suggested = Json::array();
    while (select.Step() && static_cast<int>(suggested.size()) < MostSuggestions) {
        std::string id = select.Text(0);
        if (std::ranges::find(excluded, id) == excluded.end()) {
            suggested.push_back(FriendInfo(id, 0));
        }
    }
    return suggested;
}

// The push waits in AfterCommit so that the player does not fetch his friends before the change is
// there to be read. The id is captured by copy, as the caller's string may be gone by the time the
// push runs.
void FriendsHandlers::Refresh(ServerRequest& request, const std::string& player) {
    request.AfterCommit.push_back([this, player] { _context.Realtime.Push(player, "RefreshFriends", Json::object()); });
}

}
