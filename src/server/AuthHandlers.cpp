/*
 * Logs devices in and connects game accounts to social logins. LinkSocial reports when a social
 * login already belongs to another account, and RelinkSocial then carries out the player's choice
 * between the two. Without a login, Lookup finds the accounts a device can prove and records each
 * proof, which SwapDevice uses up to move the device. Moves go through TakeOver, which gives the
 * target account a new session and kicks the old one after the commit.
 */
#include "server/AuthHandlers.h"

#include "server/HandlerBinding.h"

#include "server/PlayerCard.h"
#include "server/SocialLogins.h"

namespace server {

namespace {

// The numbers go out as Result in LinkSocial's reply, so they are part of the protocol.
enum LinkResult { NewLink = 0, SameLink = 1, OtherLink = 2, LinkError = 3 };
// Compared with the integer the client sends; RelinkSocial treats everything but TakeLinked as
// keeping the current account.
enum ChosenAccount { KeepCurrent = 0, TakeLinked = 1 };

/// How long a lookup's proof lets the device swap to the account it found.
constexpr long long LookupProofSeconds = 600;

std::string RequiredDevice(const Json& body) {
    std::string deviceId = Field::Text(body, "DeviceId");
    if (deviceId.empty() || deviceId.size() > 256) {
        throw BadRequest("DeviceId must be a text of 1 to 256 characters");
    }
    return deviceId;
}

int Provider(const Json& body) {
    return static_cast<int>(Field::Integer(body, "ProviderType"));
}

}

void AuthHandlers::Register(Router& router) {
    using Access = Router::Access;
    // Login, lookup and swap are open to callers without a token, since they serve devices that
    // may have none yet. The other routes act on request.PlayerId and need a player.
    router.Add("POST", "auth/device", Access::Anyone, Bind(this, &AuthHandlers::LoginByDevice));
    router.Add("POST", "auth/linkSocial", Access::Player, Bind(this, &AuthHandlers::LinkSocial));
    router.Add("POST", "auth/relinkSocial", Access::Player, Bind(this, &AuthHandlers::RelinkSocial));
    router.Add("POST", "auth/unlinkSocial", Access::Player, Bind(this, &AuthHandlers::UnlinkSocial));
    router.Add("POST", "auth/linkedSocials", Access::Player, Bind(this, &AuthHandlers::LinkedSocials));
    router.Add("POST", "auth/lookup", Access::Anyone, Bind(this, &AuthHandlers::Lookup));
    router.Add("POST", "auth/swapdevice", Access::Anyone, Bind(this, &AuthHandlers::SwapDevice));
}

ServerReply AuthHandlers::LoginByDevice(ServerRequest& request) {
    Accounts::Login login = _context.Players.LoginDevice(RequiredDevice(request.JsonBody()));
    return ServerReply::FromJson({{"Token", login.Token}, {"PlayerId", login.PlayerId}, {"RelinkFromPlayerId", ""}});
}

ServerReply AuthHandlers::LinkSocial(ServerRequest& request) {
    const Json& body = request.JsonBody();
    int provider = Provider(body);
    std::optional<std::string> user = SocialLogins::VerifiedUser(provider, Field::Text(body, "Token"));
    // The reply starts as an error with every field present, and each outcome overwrites only what
    // it changes.
    Json reply = {{"Result", LinkError}, {"Jwt", ""},       {"PlayerId", request.PlayerId},
                  {"ProviderUid", ""},   {"LinkedJwt", ""}, {"LinkedPlayerId", ""},
                  {"Message", ""}};
    if (!user) {
        reply["Message"] = "The social login could not be verified.";
        return ServerReply::FromJson(reply);
    }
    reply["ProviderUid"] = *user;
    std::string owner = PlayerOfSocial(provider, *user);
    if (owner.empty()) {
        Link(provider, *user, request.PlayerId);
        reply["Result"] = NewLink;
    } else if (owner == request.PlayerId) {
        reply["Result"] = SameLink;
    } else {
        // Nothing is changed when another account owns the login. The caller gets that account's
        // id and a load-only token, enough to read its cloud save before choosing.
        reply["Result"] = OtherLink;
        reply["LinkedPlayerId"] = owner;
        reply["LinkedJwt"] = _context.Players.LoadToken(owner);
    }
    return ServerReply::FromJson(reply);
}

ServerReply AuthHandlers::RelinkSocial(ServerRequest& request) {
    const Json& body = request.JsonBody();
    int provider = Provider(body);
    std::optional<std::string> user = SocialLogins::VerifiedUser(provider, Field::Text(body, "Token"));
    Json reply = {{"Success", false}, {"Jwt", ""}, {"PlayerId", ""}, {"ProviderUid", ""}, {"Message", ""}};
    if (!user) {
        reply["Message"] = "The social login could not be verified.";
        return ServerReply::FromJson(reply);
    }
    reply["ProviderUid"] = *user;
    std::string deviceId = RequiredDevice(body);
    // The device must be the caller's own, because taking the linked account moves it to another
    // player.
    if (_context.Players.PlayerOfDevice(deviceId) != request.PlayerId) {
        reply["Message"] = "The device is not this account's.";
        return ServerReply::FromJson(reply);
    }
    std::string owner = PlayerOfSocial(provider, *user);
    // Keeping the current account moves the social login to it, away from any other owner. The
    // session is untouched, so Jwt stays empty and the caller's token goes on working.
    if (Field::Integer(body, "ChosenAccount") != TakeLinked) {
        Link(provider, *user, request.PlayerId);
        reply["PlayerId"] = request.PlayerId;
    } else if (owner.empty()) {
        reply["Message"] = "The social account belongs to no game account.";
        return ServerReply::FromJson(reply);
    } else {
        // A device already on the right account just logs in again; TakeOver would needlessly
        // replace its session. When it does move, the social link stays with its owner.
        Accounts::Login login =
            owner == request.PlayerId ? _context.Players.LoginDevice(deviceId) : TakeOver(request, deviceId, owner);
        reply["Jwt"] = login.Token;
        reply["PlayerId"] = login.PlayerId;
    }
    reply["Success"] = true;
    return ServerReply::FromJson(reply);
}

ServerReply AuthHandlers::UnlinkSocial(ServerRequest& request) {
    int provider = Provider(request.JsonBody());
    // Removing a link that doesn't exist also counts as success, so the call can be repeated.
    _context.Data.Prepare("DELETE FROM socials WHERE player = ? AND provider = ?")
        .Bind(1, request.PlayerId)
        .Bind(2, provider)
        .Run();
    return ServerReply::FromJson({{"Success", true}, {"Message", ""}});
}

ServerReply AuthHandlers::LinkedSocials(ServerRequest& request) {
    Statement select = _context.Data.Prepare("SELECT provider FROM socials WHERE player = ? ORDER BY provider");
    select.Bind(1, request.PlayerId);
    Json providers = Json::array();
    while (select.Step()) {
        providers.push_back(select.Integer(0));
    }
    return ServerReply::FromJson({{"Providers", providers}});
}

ServerReply AuthHandlers::Lookup(ServerRequest& request) {
    const Json& body = request.JsonBody();
    std::string deviceId = RequiredDevice(body);
    std::vector<std::string> found;
    // The device's own player comes first, followed by those of the social logins in the order
    // sent.
    if (std::string player = _context.Players.PlayerOfDevice(deviceId); !player.empty()) {
        found.push_back(player);
    }
    for (const Json& social : body.value("Socials", Json::array())) {
        if (!social.is_object()) {
            throw BadRequest("Socials must be a list of objects");
        }
        auto user = SocialLogins::VerifiedUser(Provider(social), Field::Text(social, "Token"));
        // A login that can't be verified or belongs to nobody is skipped without an error. Two
        // logins of one player yield a single account.
        std::string player = user ? PlayerOfSocial(Provider(social), *user) : std::string();
        if (!player.empty() && std::ranges::find(found, player) == found.end()) {
            found.push_back(player);
        }
    }
    Json accounts = Json::array();
    for (const std::string& player : found) {
        // A repeated lookup extends the existing proof instead of adding a second row. At time
        // 1000 the proof gets expiry 1600.
        _context.Data
            .Prepare("INSERT INTO lookups (device, player, expires) VALUES (?, ?, ?) "
                     "ON CONFLICT (device, player) DO UPDATE SET expires = excluded.expires")
            .Bind(1, deviceId)
            .Bind(2, player)
            .Bind(3, _context.Clock.Now() + LookupProofSeconds)
            .Run();
        accounts.push_back(LookupAccount(player));
    }
    return ServerReply::FromJson({{"Accounts", accounts}});
}

ServerReply AuthHandlers::SwapDevice(ServerRequest& request) {
    const Json& body = request.JsonBody();
    std::string deviceId = RequiredDevice(body);
    std::string playerId = Field::Text(body, "PlayerId");
    Statement proof = _context.Data.Prepare("SELECT expires FROM lookups WHERE device = ? AND player = ?");
    proof.Bind(1, deviceId).Bind(2, playerId);
    // The proof holds for exactly this device and player. One that expires at 1600 is still
    // accepted at 1600 and refused at 1601.
    if (!proof.Step() || proof.Integer(0) < _context.Clock.Now()) {
        return ServerReply::Error(403, "this device has not proved that account");
    }
    // A proof serves for one swap; another swap to the same account needs a new lookup.
    _context.Data.Prepare("DELETE FROM lookups WHERE device = ? AND player = ?")
        .Bind(1, deviceId)
        .Bind(2, playerId)
        .Run();
    // As in RelinkSocial, a device that is already on the account keeps its session.
    Accounts::Login login = _context.Players.PlayerOfDevice(deviceId) == playerId
                                ? _context.Players.LoginDevice(deviceId)
                                : TakeOver(request, deviceId, playerId);
    return ServerReply::FromJson({{"Token", login.Token}, {"PlayerId", login.PlayerId}, {"RelinkFromPlayerId", ""}});
}

Accounts::Login AuthHandlers::TakeOver(ServerRequest& request, const std::string& deviceId,
                                       const std::string& playerId) {
    Accounts::Login login = _context.Players.MoveDevice(deviceId, playerId);
    // An empty id means there was no earlier session, so there is nobody to kick.
    if (!login.KickedSessionId.empty()) {
        // Kicking waits for the commit, when the new session is in force. The login is copied into
        // the callback, which runs after this function has returned, and the time is read only
        // then.
        request.AfterCommit.push_back([this, login] {
            _context.Realtime.KickSession(login.PlayerId, login.KickedSessionId, _context.Clock.Now());
        });
    }
    return login;
}

std::string AuthHandlers::PlayerOfSocial(int provider, const std::string& user) const {
    Statement select = _context.Data.Prepare("SELECT player FROM socials WHERE provider = ? AND uid = ?");
    select.Bind(1, provider).Bind(2, user);
    // Empty means that no account has this login, which callers use to tell a free login from a
    // taken one.
    return select.Step() ? select.Text(0) : std::string();
}

void AuthHandlers::Link(int provider, const std::string& user, const std::string& playerId) {
    // Clears the login's former owner and the player's former login at this provider. If P has A
    // and Q has B, linking B to P removes both rows and leaves Q without a login there.
    _context.Data.Prepare("DELETE FROM socials WHERE (provider = ? AND uid = ?) OR (provider = ? AND player = ?)")
        .Bind(1, provider)
        .Bind(2, user)
        .Bind(3, provider)
        .Bind(4, playerId)
        .Run();
    _context.Data.Prepare("INSERT INTO socials (provider, uid, player) VALUES (?, ?, ?)")
        .Bind(1, provider)
        .Bind(2, user)
        .Bind(3, playerId)
        .Run();
}

Json AuthHandlers::LookupAccount(const std::string& playerId) const {
    Statement select = _context.Data.Prepare("SELECT card, last_seen FROM players WHERE id = ?");
    select.Bind(1, playerId);
    Json card = Json::object();
    long long lastSeen = 0;
    if (select.Step()) {
        card = PlayerCard::Parse(select.Text(0), playerId);
        lastSeen = select.Integer(1);
    }
    const Json& statistics = card["Statistics"];
    // The name, avatar and figures come from the player's published card, with empty text or 0 for
    // a missing value; the timestamp comes from the player's row.
    return {{"PlayerId", playerId},
            {"Name", card.value("Name", "")},
            {"Avatar", card.value("Avatar", 0)},
            {"Power", statistics.value("Power", 0)},
            {"Level", statistics.value("Level", 0)},
            {"Timestamp", lastSeen}};
}

}
