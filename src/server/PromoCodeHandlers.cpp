/*
 * Redeems promo codes and lets the server's own machine create them. Both routes bring a code to
 * the same normal form before they touch the database, so it is found however it was typed. A
 * redemption is a row per code and player, and those rows serve both the once-per-player rule and
 * the limit on uses. Refusals of a redemption are ordinary replies with an error name, not HTTP
 * errors.
 */
#include "server/PromoCodeHandlers.h"

#include "engine/format/Text.h"
#include "server/HandlerBinding.h"

namespace server {

namespace {

constexpr const char* Tables = R"sql(
CREATE TABLE IF NOT EXISTS promo_codes (
    code TEXT PRIMARY KEY, name TEXT NOT NULL, rewards_json TEXT NOT NULL, max_uses INTEGER NOT NULL,
    active INTEGER NOT NULL, expires INTEGER NOT NULL, player TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS promo_redemptions (
    code TEXT NOT NULL, player TEXT NOT NULL, created INTEGER NOT NULL, PRIMARY KEY (code, player));
)sql";

Json Failure(std::string_view error) {
    return {{"Success", false}, {"Error", error}, {"RewardsJson", ""}, {"PromoName", ""}};
}

/// Codes compare trimmed and in capitals, as the game sends them.
std::string Normalised(std::string_view code) {
    // " ab12\n" has its first kept character at 1 and its last at 4, so four characters remain and
    // "AB12" comes out. Text of nothing but blanks gives an empty code, which both handlers
    // refuse.
    const size_t first = code.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = code.find_last_not_of(" \t\r\n");
    return engine::Text::ToUpper(code.substr(first, last - first + 1));
}

}

PromoCodeHandlers::PromoCodeHandlers(ServerContext context) : _context(context) {
    _context.Data.Execute(Tables);
}

void PromoCodeHandlers::Register(Router& router) {
    using Access = Router::Access;
    router.Add("POST", "promocodes/redeem", Access::Player, Bind(this, &PromoCodeHandlers::Redeem));
    router.Add("POST", "admin/promocode", Access::Loopback, Bind(this, &PromoCodeHandlers::CreateCode));
}

// The checks run from the code itself to the player and then to the limit, and the first that
// fails names the error. Nothing is written until all have passed.
ServerReply PromoCodeHandlers::Redeem(ServerRequest& request) {
    const std::string code = Normalised(Field::Text(request.JsonBody(), "Code"));
    if (code.empty()) {
        return ServerReply::FromJson(Failure("empty_code"));
    }
    Statement found = _context.Data.Prepare(
        "SELECT name, rewards_json, max_uses, active, expires, player FROM promo_codes WHERE code = ?");
    found.Bind(1, code);
    if (!found.Step()) {
        return ServerReply::FromJson(Failure("invalid_code"));
    }
    const std::string name = found.Text(0);
    const std::string rewards = found.Text(1);
    const std::int64_t maxUses = found.Integer(2);
    const std::int64_t expires = found.Integer(4);
    const std::string onlyFor = found.Text(5);
    if (found.Integer(3) == 0) {
        return ServerReply::FromJson(Failure("code_inactive"));
    }
    // The expiry second itself is already too late: with 1000, a code works at 999 and fails at
    // 1000. Zero switches the check off.
    if (expires > 0 && _context.Clock.Now() >= expires) {
        return ServerReply::FromJson(Failure("code_expired"));
    }
    if (!onlyFor.empty() && onlyFor != request.PlayerId) {
        return ServerReply::FromJson(Failure("code_not_for_you"));
    }
    // Asked before the limit, so that a player who has redeemed a used-up code hears that it was
    // used, not that it ran out.
    Statement used = _context.Data.Prepare("SELECT 1 FROM promo_redemptions WHERE code = ? AND player = ?");
    used.Bind(1, code).Bind(2, request.PlayerId);
    if (used.Step()) {
        return ServerReply::FromJson(Failure("code_already_used"));
    }
    Statement count = _context.Data.Prepare("SELECT COUNT(*) FROM promo_redemptions WHERE code = ?");
    count.Bind(1, code);
    count.Step();
    // The count excludes the redemption at hand: with a limit of 3, the third player sees 2 and
    // passes, the fourth sees 3 and is refused.
    if (maxUses > 0 && count.Integer(0) >= maxUses) {
        return ServerReply::FromJson(Failure("code_limit_reached"));
    }
    _context.Data.Prepare("INSERT INTO promo_redemptions (code, player, created) VALUES (?, ?, ?)")
        .Bind(1, code)
        .Bind(2, request.PlayerId)
        .Bind(3, _context.Clock.Now())
        .Run();
    return ServerReply::FromJson({{"Success", true}, {"Error", ""}, {"RewardsJson", rewards}, {"PromoName", name}});
}

/// {"Code", "Name", "RewardsJson", "MaxUses" (0: any), "Active" (default on), "Expires" (unix; 0: never),
/// "PlayerId" (empty: anyone)}
ServerReply PromoCodeHandlers::CreateCode(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string code = Normalised(Field::Text(body, "Code"));
    if (code.empty()) {
        return ServerReply::Error(400, "A promo code needs its text");
    }
    // A code is active unless the request says otherwise, so the member's absence has to be told
    // apart from false.
    const bool active = !body.contains("Active") || Field::Flag(body, "Active");
    // Replacing a code leaves its redemptions in place: players who used the old one cannot redeem
    // the new one, and their uses count towards the new limit.
    _context.Data
        .Prepare("INSERT OR REPLACE INTO promo_codes (code, name, rewards_json, max_uses, active, expires, player) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, code)
        .Bind(2, Field::Text(body, "Name"))
        .Bind(3, Field::Text(body, "RewardsJson"))
        .Bind(4, Field::Integer(body, "MaxUses"))
        .Bind(5, active ? 1 : 0)
        .Bind(6, Field::Integer(body, "Expires"))
        .Bind(7, Field::Text(body, "PlayerId"))
        .Run();
    return ServerReply::FromJson({{"Code", code}});
}

}
