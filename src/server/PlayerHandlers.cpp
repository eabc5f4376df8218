#include "server/PlayerHandlers.h"

#include "server/HandlerBinding.h"
#include "server/JsonDepth.h"
#include "server/PlayerCard.h"

namespace server {

namespace {

constexpr std::size_t MostIdsAsked = 500;
constexpr std::size_t LongestHero = 64 * 1024;

std::vector<std::string> AskedIds(const ServerRequest& request) {
    std::vector<std::string> ids = Field::Texts(request.JsonBody(), "Ids");
    if (ids.size() > MostIdsAsked) {
        throw BadRequest("at most 500 Ids at a time");
    }
    return ids;
}

constexpr std::size_t LongestFlags = 1024;

/// The comma-separated flags held, followed by those reported that are new. A device only ever adds to what the
/// server holds, so that flags set here are never cleared by a player's own upload.
std::string MergedFlags(const std::string& held, const std::string& reported) {
    std::string merged = held;
    std::string_view rest = reported;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string flag(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const std::string padded = "," + merged + ",";
        if (flag.empty() || padded.find("," + flag + ",") != std::string::npos) {
            continue;
        }
        if (merged.size() + flag.size() + 1 > LongestFlags) {
            break;
        }
        merged += merged.empty() ? flag : "," + flag;
    }
    return merged;
}

/// The card of a player the server holds suspect flags for: the stored card, marked as a cheater's.
std::string FlaggedCard(const std::string& stored, const std::string& playerId) {
    Json card = stored.empty() ? PlayerCard::Empty(playerId) : PlayerCard::Parse(stored, playerId);
    card["Cheater"] = true;
    return card.dump();
}

/// A card as the database holds it, read for "player/get".
struct StoredCard {
    std::string PlayerId;
    std::string Card;
    bool Flagged = false;
};

/// The reply of "player/get". Cards are stored as checked text with their likes, so they are copied into it as they
/// stand.
std::string CardsText(const std::vector<StoredCard>& cards) {
    std::string text = R"({"Players":[)";
    for (const StoredCard& card : cards) {
        if (text.back() != '[') {
            text += ',';
        }
        text += card.Flagged ? FlaggedCard(card.Card, card.PlayerId) : PlayerCard::Text(card.Card, card.PlayerId);
    }
    text += "]}";
    return text;
}

/// The published hero when it is a JSON object of the player's, else nothing.
std::optional<std::string> CheckedHero(const std::string& text, const std::string& playerId) {
    if (text.empty() || text.size() > LongestHero || !JsonDepth::Within(text)) {
        return std::nullopt;
    }
    Json hero = Json::parse(text, nullptr, false);
    if (!hero.is_object()) {
        return std::nullopt;
    }
    hero["PlayfabId"] = playerId;
    return hero.dump();
}

}

void PlayerHandlers::Register(Router& router) {
    using Access = Router::Access;
    router.Add("POST", "player/update", Access::Player, Bind(this, &PlayerHandlers::Update));
    router.Add("POST", "player/get", Access::Player, Bind(this, &PlayerHandlers::GetPlayers));
    router.Add("POST", "hero/get", Access::Player, Bind(this, &PlayerHandlers::GetHeroes));
    router.Add("POST", "player/setemail", Access::Player, Bind(this, &PlayerHandlers::SetEmail));
    router.Add("POST", "player/delete", Access::Player, Bind(this, &PlayerHandlers::Delete));
    router.Add("POST", "report/cheater", Access::Player, Bind(this, &PlayerHandlers::ReportCheater));
}

ServerReply PlayerHandlers::Update(ServerRequest& request) {
    const Json& body = request.JsonBody();
    Json card = PlayerCard::Checked(body.value("Info", Json::object()), request.PlayerId);
    Statement likes = _context.Data.Prepare("SELECT likes, ban FROM players WHERE id = ?");
    likes.Bind(1, request.PlayerId);
    likes.Step();
    card["Likes"] = likes.Integer(0);
    std::string ban = MergedFlags(likes.Text(1), Field::Text(body, "Ban"));
    _context.Data.Prepare("UPDATE players SET card = ?, last_seen = ?, ban = ? WHERE id = ?")
        .Bind(1, card.dump())
        .Bind(2, _context.Clock.Now())
        .Bind(3, ban)
        .Bind(4, request.PlayerId)
        .Run();
    // The card's clan and the player's clan column come from the membership this server keeps.
    std::optional<ClanStore::Membership> membership = _clans.MembershipOf(request.PlayerId);
    _clans.SetCardClan(request.PlayerId, membership ? _clans.Find(membership->ClanId) : std::nullopt);
    if (auto hero = CheckedHero(Field::Text(body, "HeroInfo"), request.PlayerId)) {
        _context.Data.Prepare("UPDATE players SET hero = ? WHERE id = ?")
            .Bind(1, *hero)
            .Bind(2, request.PlayerId)
            .Run();
    }
    return ServerReply::FromJson({{"Ban", ban}, {"IgnoredBan", ""}, {"Likes", card["Likes"]}});
}

ServerReply PlayerHandlers::GetPlayers(ServerRequest& request) {
    std::vector<StoredCard> cards;
    for (const std::string& id : AskedIds(request)) {
        Statement select = _context.Data.Prepare("SELECT card, ban FROM players WHERE id = ?");
        select.Bind(1, id);
        const bool known = select.Step();
        cards.push_back({.PlayerId = id,
                         .Card = known ? select.Text(0) : std::string(),
                         .Flagged = known && !select.Text(1).empty()});
    }
    return ServerReply::Later([cards = std::move(cards)] { return CardsText(cards); });
}

ServerReply PlayerHandlers::GetHeroes(ServerRequest& request) {
    Json heroes = Json::array();
    for (const std::string& id : AskedIds(request)) {
        Statement select = _context.Data.Prepare("SELECT hero FROM players WHERE id = ? AND hero != ''");
        select.Bind(1, id);
        if (select.Step()) {
            heroes.push_back({{"Key", id}, {"Value", select.Text(0)}});
        }
    }
    return ServerReply::FromJson({{"Heroes", heroes}});
}

ServerReply PlayerHandlers::SetEmail(ServerRequest& request) {
    std::string email = Field::Text(request.JsonBody(), "Email");
    if (email.size() > 254) {
        throw BadRequest("Email is too long");
    }
    _context.Data.Prepare("UPDATE players SET email = ? WHERE id = ?").Bind(1, email).Bind(2, request.PlayerId).Run();
    return ServerReply::FromJson(Json::object());
}

ServerReply PlayerHandlers::ReportCheater(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string target = Field::Text(body, "TargetId");
    if (target.empty() || target == request.PlayerId) {
        throw BadRequest("a report names another player");
    }
    // A player's newer report on the same player replaces the older one, so repeating it does not weigh more.
    _context.Data.Prepare("INSERT OR REPLACE INTO reports VALUES (?, ?, ?, ?, ?)")
        .Bind(1, request.PlayerId)
        .Bind(2, target)
        .Bind(3, Field::Text(body, "Reasons"))
        .Bind(4, Field::Text(body, "Source"))
        .Bind(5, _context.Clock.Now())
        .Run();
    Statement count = _context.Data.Prepare("SELECT COUNT(*) FROM reports WHERE target = ?");
    count.Bind(1, target);
    count.Step();
    return ServerReply::FromJson({{"Reports", count.Integer(0)}});
}

ServerReply PlayerHandlers::Delete(ServerRequest& request) {
    std::string named = Field::Text(request.JsonBody(), "Id");
    if (!named.empty() && named != request.PlayerId) {
        return ServerReply::Error(403, "a player can delete only its own account");
    }
    // The session lives on, so that the deletion of the cloud save, sent at the same time, is still honoured; with
    // its devices gone, no login reaches the account again.
    const std::string& id = request.PlayerId;
    // A deleted player leaves the clan as a member who quits does, so that no clan keeps a leader who is gone.
    if (std::optional<ClanStore::Membership> membership = _clans.MembershipOf(id)) {
        _clans.Leave(request, membership->ClanId, id);
    }
    for (const char* sql :
         {"DELETE FROM devices WHERE player = ?1", "DELETE FROM socials WHERE player = ?1",
          "DELETE FROM friends WHERE player = ?1 OR friend = ?1",
          "DELETE FROM invites WHERE sender = ?1 OR receiver = ?1", "DELETE FROM scores WHERE player = ?1",
          "DELETE FROM league WHERE player = ?1", "DELETE FROM deliveries WHERE player = ?1",
          "DELETE FROM lookups WHERE player = ?1", "DELETE FROM reports WHERE reporter = ?1",
          "UPDATE players SET card = '', hero = '', clan = '', email = '', likes = 0 WHERE id = ?1"}) {
        _context.Data.Prepare(sql).Bind(1, id).Run();
    }
    return ServerReply::FromJson(Json::object());
}

}
