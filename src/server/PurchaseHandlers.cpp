/*
 * Records store purchases, runs orders paid on a web page, and keeps the XCoin balances of
 * players. An order goes from CreateOrder to the pay page, whose buttons settle it, and the game
 * learns the outcome by asking OrderStatus. XCoin enters through CreditXCoin and leaves through
 * SpendXCoin; both go through ChangeBalance, which also queues a push to the player. Credits stay
 * listed as unreported until the game confirms them, and a spend that carries an id is answered
 * the same way when it is repeated.
 */
#include "server/PurchaseHandlers.h"

#include "server/HandlerBinding.h"
#include "server/PaymentPages.h"
#include "server/RandomText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>

namespace server {

using PaymentPages::Escaped;
using PaymentPages::Page;

namespace {

// The primary keys carry the rules of repetition. A started purchase is unique per player, a
// validation per transaction and platform whoever asks, a spend per transaction id across all
// players, and a refused spend per player and id.
constexpr const char* Tables = R"sql(
CREATE TABLE IF NOT EXISTS purchase_starts (
    player TEXT NOT NULL, transaction_id TEXT NOT NULL, product TEXT NOT NULL, payload TEXT NOT NULL,
    created INTEGER NOT NULL, PRIMARY KEY (player, transaction_id));
CREATE TABLE IF NOT EXISTS purchase_validations (
    transaction_id TEXT NOT NULL, platform TEXT NOT NULL, player TEXT NOT NULL, product TEXT NOT NULL,
    created INTEGER NOT NULL, PRIMARY KEY (transaction_id, platform));
CREATE TABLE IF NOT EXISTS pay_orders (
    id TEXT PRIMARY KEY, token TEXT NOT NULL, player TEXT NOT NULL, product TEXT NOT NULL,
    in_game_product TEXT NOT NULL, payload TEXT NOT NULL, tier INTEGER NOT NULL, description TEXT NOT NULL,
    status TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS xcoin_balances (player TEXT PRIMARY KEY, balance INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS xcoin_orders (
    id TEXT PRIMARY KEY, player TEXT NOT NULL, transaction_id TEXT NOT NULL, product TEXT NOT NULL,
    xcoin INTEGER NOT NULL, tier INTEGER NOT NULL, amount REAL NOT NULL, currency TEXT NOT NULL,
    reported INTEGER NOT NULL DEFAULT 0, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS xcoin_spends (
    transaction_id TEXT PRIMARY KEY, player TEXT NOT NULL, product TEXT NOT NULL, tier INTEGER NOT NULL,
    spent INTEGER NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS xcoin_spend_refusals (
    player TEXT NOT NULL, spend_id TEXT NOT NULL, error TEXT NOT NULL, created INTEGER NOT NULL,
    PRIMARY KEY (player, spend_id));
)sql";

// The routes, the link given to the game and the buttons of the page share this path, so they
// change together.
constexpr const char* PayPath = "pay/station";

// An empty error means success; the game gets the same two members either way.
Json VerificationReply(std::string_view error, std::string_view suspect = {}) {
    return {{"Suspect", suspect}, {"Error", error}};
}

// One less than a whole multiple: tier 2 costs 2 * XCoinPerTier - 1. Tier 0 would come out as -1,
// so a spend must have its tier checked before its price is used.
long long TierPrice(long long tier) {
    return tier * PurchaseHandlers::XCoinPerTier - 1;
}

/// The dearest tier a spend may pay: its price still fits the 32-bit balance that the game keeps, and no tier is
/// so large that its price runs past what a number holds and turns into a gain.
constexpr long long MostSpendTier = std::numeric_limits<int32_t>::max() / PurchaseHandlers::XCoinPerTier;

/// The id a game gives its spend: letters, digits, "_" and "-", at most 64 of them.
bool IsSpendId(const std::string& id) {
    constexpr size_t Longest = 64;
    if (id.empty() || id.size() > Longest) {
        return false;
    }
    // isalnum is undefined for a negative char, hence the cast for bytes above 127.
    return std::ranges::all_of(id, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_' || letter == '-';
    });
}

Json SpendReply(bool ok, long long balance, long long spent, std::string_view transaction, std::string_view error) {
    return {{"Ok", ok}, {"Balance", balance}, {"Spent", spent}, {"TransactionId", transaction}, {"Error", error}};
}

}

// The tables must exist before any handler prepares a statement on them; an existing table is left
// as it is.
PurchaseHandlers::PurchaseHandlers(ServerContext context) : _context(context) {
    _context.Data.Execute(Tables);
}

void PurchaseHandlers::Register(Router& router) {
    using Access = Router::Access;
    router.Add("POST", "purchases/start", Access::Player, Bind(this, &PurchaseHandlers::StartPurchase));
    router.Add("POST", "purchases/validate", Access::Player, Bind(this, &PurchaseHandlers::ValidatePurchase));
    router.Add("POST", "xsolla/token", Access::Player, Bind(this, &PurchaseHandlers::CreateOrder));
    router.Add("POST", "xsolla/status", Access::Player, Bind(this, &PurchaseHandlers::OrderStatus));
    router.Add("GET", PayPath, Access::Anyone, Bind(this, &PurchaseHandlers::ShowPayPage));
    router.Add("POST", PayPath, Access::Anyone, Bind(this, &PurchaseHandlers::AnswerPayPage));
    router.Add("POST", "xcoin/balance", Access::Player, Bind(this, &PurchaseHandlers::XCoinBalance));
    router.Add("POST", "xcoin/spend", Access::Player, Bind(this, &PurchaseHandlers::SpendXCoin));
    router.Add("POST", "xcoin/purchasesreported", Access::Player, Bind(this, &PurchaseHandlers::ReportXCoinPurchases));
    router.Add("POST", "admin/xcoin", Access::Loopback, Bind(this, &PurchaseHandlers::CreditXCoin));
}

ServerReply PurchaseHandlers::StartPurchase(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string transaction = Field::Text(body, "TransactionId");
    const std::string product = Field::Text(body, "InGameProductId");
    if (transaction.empty() || product.empty()) {
        return ServerReply::FromJson(VerificationReply("MissingProduct"));
    }
    // A repeated start of the same transaction replaces the player's earlier row, so the last
    // product and payload count.
    _context.Data
        .Prepare("INSERT OR REPLACE INTO purchase_starts (player, transaction_id, product, payload, created) "
                 "VALUES (?, ?, ?, ?, ?)")
        .Bind(1, request.PlayerId)
        .Bind(2, transaction)
        .Bind(3, product)
        .Bind(4, Field::Text(body, "Payload"))
        .Bind(5, _context.Clock.Now())
        .Run();
    return ServerReply::FromJson(VerificationReply(""));
}

ServerReply PurchaseHandlers::ValidatePurchase(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string transaction = Field::Text(body, "TransactionId");
    const std::string platform = Field::Text(body, "Platform");
    if (transaction.empty() || Field::Text(body, "ReceiptData").empty()) {
        return ServerReply::FromJson(VerificationReply("InvalidReceipt"));
    }
    // Searched without the player, so that a transaction already claimed by anyone is found. The
    // first validation claims it for the asker, and the insert below runs only when no row holds
    // that key.
    Statement owner =
        _context.Data.Prepare("SELECT player FROM purchase_validations WHERE transaction_id = ? AND platform = ?");
    owner.Bind(1, transaction).Bind(2, platform);
    if (owner.Step()) {
        // The same player may validate again after an interruption; a receipt of another player is refused.
        bool same = owner.Text(0) == request.PlayerId;
        return ServerReply::FromJson(same ? VerificationReply("") : VerificationReply("DuplicateTransaction", "Reuse"));
    }
    _context.Data
        .Prepare("INSERT INTO purchase_validations (transaction_id, platform, player, product, created) "
                 "VALUES (?, ?, ?, ?, ?)")
        .Bind(1, transaction)
        .Bind(2, platform)
        .Bind(3, request.PlayerId)
        .Bind(4, Field::Text(body, "ProductId"))
        .Bind(5, _context.Clock.Now())
        .Run();
    return ServerReply::FromJson(VerificationReply(""));
}

ServerReply PurchaseHandlers::CreateOrder(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string product = Field::Text(body, "InGameProductId");
    const long long tier = Field::Integer(body, "Tier");
    if (product.empty() || tier == 0) {
        return ServerReply::FromJson({{"Error", "InvalidProduct"}});
    }
    // The id names the order and the token proves the right to open its page, since the pay routes
    // ask for no login.
    const std::string order = RandomText::Hex(16);
    const std::string token = RandomText::Hex(16);
    // The status is written into the statement itself: each order starts as Created, the one state
    // from which AnswerPayPage moves it.
    _context.Data
        .Prepare("INSERT INTO pay_orders (id, token, player, product, in_game_product, payload, tier, description, "
                 "status, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'Created', ?)")
        .Bind(1, order)
        .Bind(2, token)
        .Bind(3, request.PlayerId)
        .Bind(4, Field::Text(body, "ProductId"))
        .Bind(5, product)
        .Bind(6, Field::Text(body, "Payload"))
        .Bind(7, tier)
        .Bind(8, Field::Text(body, "Description"))
        .Bind(9, _context.Clock.Now())
        .Run();
    // The link leads back to the host under which the game reached the server; without that header
    // it points to this machine.
    std::string host = request.Header("host");
    if (host.empty()) {
        host = "127.0.0.1";
    }
    std::string url = "http://" + host + "/" + PayPath + "?order=" + order + "&token=" + token;
    return ServerReply::FromJson(
        {{"OrderId", order}, {"Token", token}, {"PayStationUrl", url}, {"Error", ""}, {"SdkAccessToken", ""}});
}

ServerReply PurchaseHandlers::OrderStatus(ServerRequest& request) {
    const std::string order = Field::Text(request.JsonBody(), "OrderId");
    Statement select = _context.Data.Prepare(
        "SELECT status, product, in_game_product, payload, tier FROM pay_orders WHERE id = ? AND player = ?");
    // Bound to the asking player, so another player's order reads as NotFound, just like one that
    // does not exist.
    select.Bind(1, order).Bind(2, request.PlayerId);
    if (!select.Step()) {
        return ServerReply::FromJson({{"Status", "NotFound"}});
    }
    const std::string status = select.Text(0);
    // The transaction id and the payout are filled in only once the order is paid; before that, or
    // after a cancellation, the game gets an empty id and 0. The order's own id serves as the
    // transaction id.
    const bool paid = status == "Paid";
    const long long tier = select.Integer(4);
    return WithRefreshFlag(request.PlayerId,
                           ServerReply::FromJson({{"Status", status},
                                                  {"TransactionId", paid ? order : ""},
                                                  {"ProductId", select.Text(1)},
                                                  {"InGameProductId", select.Text(2)},
                                                  {"Payload", select.Text(3)},
                                                  {"Tier", tier},
                                                  {"PayoutValue", paid ? static_cast<double>(TierPrice(tier)) : 0.0},
                                                  {"PayoutCurrency", paid ? "RUB" : ""}}));
}

// Adds a header to the reply while the player has credits not yet reported, a hint to ask for the
// balance. One such row is enough, hence the limit of 1.
ServerReply PurchaseHandlers::WithRefreshFlag(const std::string& player, ServerReply reply) {
    Statement waiting = _context.Data.Prepare("SELECT 1 FROM xcoin_orders WHERE player = ? AND reported = 0 LIMIT 1");
    waiting.Bind(1, player);
    if (waiting.Step()) {
        reply.Headers.emplace_back("X-Env-R", "xcoin");
    }
    return reply;
}

// Returns the order id when the query's token matches the stored one, else an empty string. Both
// pay handlers go through it first, as it is their only proof of the caller's right.
std::string PurchaseHandlers::OrderOfPage(const ServerRequest& request) {
    const std::string order = request.QueryValue("order");
    Statement select = _context.Data.Prepare("SELECT token FROM pay_orders WHERE id = ?");
    select.Bind(1, order);
    // The order of the tests matters: Step has to find a row before its token can be read.
    if (order.empty() || !select.Step() || select.Text(0) != request.QueryValue("token")) {
        return {};
    }
    return order;
}

ServerReply PurchaseHandlers::ShowPayPage(ServerRequest& request) {
    const std::string order = OrderOfPage(request);
    if (order.empty()) {
        return Page("Order not found", "<p>This payment link is not valid.</p>");
    }
    Statement select =
        _context.Data.Prepare("SELECT status, in_game_product, tier, description FROM pay_orders WHERE id = ?");
    select.Bind(1, order);
    // OrderOfPage has just found this row, so the step needs no check.
    select.Step();
    const std::string status = select.Text(0);
    // The description came from the game's request, so it is escaped before it joins the markup.
    // An order without one shows its product id instead.
    const std::string what = "<p>" + Escaped(select.Text(3).empty() ? select.Text(1) : select.Text(3)) + "</p><p>" +
                             std::to_string(TierPrice(select.Integer(2))) + " ₽</p>";
    if (status != "Created") {
        return PaymentPages::Settled(status, what);
    }
    // Order and token travel on in the buttons' address, so that the post passes the same check in
    // OrderOfPage.
    return PaymentPages::Waiting("Payment", what, PayPath, "order=" + order + "&token=" + request.QueryValue("token"));
}

ServerReply PurchaseHandlers::AnswerPayPage(ServerRequest& request) {
    const std::string order = OrderOfPage(request);
    const std::string action = request.QueryValue("action");
    if (order.empty() || (action != "pay" && action != "cancel")) {
        return ServerReply::Error(400, "no such order or action");
    }
    const std::string status = action == "pay" ? "Paid" : "Canceled";
    // Only an order still in Created changes, so the first answer stands. When a paid order's old
    // page is used to cancel, no row matches and the order stays Paid.
    _context.Data.Prepare("UPDATE pay_orders SET status = ? WHERE id = ? AND status = 'Created'")
        .Bind(1, status)
        .Bind(2, order)
        .Run();
    // The query still holds the order and the token, so the same request renders the page with the
    // status now stored, which may differ from the action just asked for.
    return ShowPayPage(request);
}

long long PurchaseHandlers::Balance(const std::string& player) {
    Statement select = _context.Data.Prepare("SELECT balance FROM xcoin_balances WHERE player = ?");
    select.Bind(1, player);
    // A player without a row has had no change yet and counts as having 0.
    return select.Step() ? select.Integer(0) : 0;
}

// Adds a signed amount: 500 with a delta of -199 is stored as 301. It sets no lower bound itself,
// so a caller that takes XCoin must first check that the balance covers it.
void PurchaseHandlers::ChangeBalance(ServerRequest& request, const std::string& player, long long delta) {
    const long long balance = Balance(player) + delta;
    _context.Data.Prepare("INSERT OR REPLACE INTO xcoin_balances (player, balance) VALUES (?, ?)")
        .Bind(1, player)
        .Bind(2, balance)
        .Run();
    Json event = {{"Balance", balance}, {"Delta", delta}};
    // Queued for after the commit, so the game does not hear of a balance that was not kept. The
    // lambda copies the player and the event because it runs when this method has returned.
    request.AfterCommit.push_back(
        [this, player, event] { _context.Realtime.Push(player, "XCoinBalanceChanged", event); });
}

// Lists the credits not yet reported, oldest first, with the id settling ties. Reading does not
// mark them, so an answer lost on the way is repeated at the next request until
// ReportXCoinPurchases confirms it.
ServerReply PurchaseHandlers::XCoinBalance(ServerRequest& request) {
    Json purchases = Json::array();
    Statement select =
        _context.Data.Prepare("SELECT id, transaction_id, product, xcoin, tier, amount, currency FROM xcoin_orders "
                              "WHERE player = ? AND reported = 0 ORDER BY created, id");
    select.Bind(1, request.PlayerId);
    while (select.Step()) {
        purchases.push_back({{"OrderId", select.Text(0)},
                             {"TransactionId", select.Text(1)},
                             {"ProductId", select.Text(2)},
                             {"XCoin", select.Integer(3)},
                             {"Tier", select.Integer(4)},
                             {"Amount", std::stod(select.Text(5))},
                             {"Currency", select.Text(6)},
                             {"PayoutValue", std::stod(select.Text(5))},
                             {"PayoutCurrency", select.Text(6)}});
    }
    return ServerReply::FromJson({{"Balance", Balance(request.PlayerId)}, {"Purchases", purchases}});
}

// Answers a known spend id from the records and otherwise checks the tier, then the balance,
// before it writes the spend and takes the price. An id may be left out, but a repeated request is
// then a new spend.
ServerReply PurchaseHandlers::SpendXCoin(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string spendId = Field::Text(body, "SpendId");
    if (!spendId.empty() && !IsSpendId(spendId)) {
        throw BadRequest("SpendId must be 1 to 64 letters, digits, '_' or '-'");
    }
    // Must come before the checks and the insert. A retry after a lost answer would otherwise be
    // judged by the balance already reduced, or run into the key of the stored spend.
    if (std::optional<Json> first = FirstSpendAnswer(request.PlayerId, spendId)) {
        return WithRefreshFlag(request.PlayerId, ServerReply::FromJson(std::move(*first)));
    }
    const long long tier = Field::Integer(body, "Tier");
    const long long balance = Balance(request.PlayerId);
    // Guards the price below: tier 0 would cost -1, pass the balance check and add 1 to the
    // balance.
    if (tier < 1 || tier > MostSpendTier) {
        return RefuseSpend(request.PlayerId, spendId, balance, "InvalidTier");
    }
    const long long price = TierPrice(tier);
    // A balance equal to the price is enough and leaves 0.
    if (balance < price) {
        return RefuseSpend(request.PlayerId, spendId, balance, "NotEnoughXCoin");
    }
    // A game that names its spend finds it under that name; one that does not gets a name of the server's.
    const std::string transaction = spendId.empty() ? "xcoin_" + RandomText::Hex(16) : spendId;
    _context.Data
        .Prepare("INSERT INTO xcoin_spends (transaction_id, player, product, tier, spent, created) "
                 "VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(1, transaction)
        .Bind(2, request.PlayerId)
        .Bind(3, Field::Text(body, "InGameProductId"))
        .Bind(4, tier)
        .Bind(5, price)
        .Bind(6, _context.Clock.Now())
        .Run();
    // The spend and the lower balance belong together: without the row above, a retry would pay
    // again.
    ChangeBalance(request, request.PlayerId, -price);
    return WithRefreshFlag(request.PlayerId,
                           ServerReply::FromJson(SpendReply(true, balance - price, price, transaction, "")));
}

// Gives the answer a spend id has already earned, or nothing when the id is empty or new and the
// spend should go ahead. The balance in it is today's, not the one at the time of the spend.
std::optional<Json> PurchaseHandlers::FirstSpendAnswer(const std::string& player, const std::string& spendId) {
    if (spendId.empty()) {
        return std::nullopt;
    }
    const long long balance = Balance(player);
    Statement spent = _context.Data.Prepare("SELECT player, spent FROM xcoin_spends WHERE transaction_id = ?");
    spent.Bind(1, spendId);
    if (spent.Step()) {
        // Another player's spend id is no spend of this one's; nothing of it is told.
        if (spent.Text(0) != player) {
            return SpendReply(false, balance, 0, "", "DuplicateTransaction");
        }
        // A retry succeeds with the price paid back then, and nothing is taken again.
        return SpendReply(true, balance, spent.Integer(1), spendId, "");
    }
    // A refusal sticks to its id. After NotEnoughXCoin, the same id is refused even once the
    // balance has grown, so a fresh attempt needs a new id.
    Statement refused =
        _context.Data.Prepare("SELECT error FROM xcoin_spend_refusals WHERE player = ? AND spend_id = ?");
    refused.Bind(1, player).Bind(2, spendId);
    if (refused.Step()) {
        return SpendReply(false, balance, 0, "", refused.Text(0));
    }
    return std::nullopt;
}

ServerReply PurchaseHandlers::RefuseSpend(const std::string& player, const std::string& spendId, long long balance,
                                          std::string_view error) {
    // Only a named spend can be recognised again, so one without an id leaves no row. The plain
    // insert relies on FirstSpendAnswer having found no refusal under this id.
    if (!spendId.empty()) {
        _context.Data.Prepare("INSERT INTO xcoin_spend_refusals (player, spend_id, error, created) VALUES (?, ?, ?, ?)")
            .Bind(1, player)
            .Bind(2, spendId)
            .Bind(3, std::string(error))
            .Bind(4, _context.Clock.Now())
            .Run();
    }
    return ServerReply::FromJson(SpendReply(false, balance, 0, "", error));
}

ServerReply PurchaseHandlers::ReportXCoinPurchases(ServerRequest& request) {
    for (const std::string& order : Field::Texts(request.JsonBody(), "OrderIds")) {
        // Limited to the player's own orders; an unknown id or another player's matches no row.
        // Repeating a report changes nothing. Reported orders leave the XCoinBalance list and no
        // longer cause the refresh header.
        _context.Data.Prepare("UPDATE xcoin_orders SET reported = 1 WHERE id = ? AND player = ?")
            .Bind(1, order)
            .Bind(2, request.PlayerId)
            .Run();
    }
    return ServerReply::FromJson(Json::object());
}

// Books a credit as an order and raises the balance. The order explains the new XCoin to the game,
// which finds it among the unreported purchases.
ServerReply PurchaseHandlers::CreditXCoin(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string player = Field::Text(body, "PlayerId");
    if (!_context.Players.Exists(player)) {
        throw BadRequest("PlayerId must name a player");
    }
    const long long amount = Field::Integer(body, "XCoin");
    // Credits only ever add; zero and negative amounts stop here, before anything is written.
    if (amount < 1) {
        throw BadRequest("XCoin must be at least 1");
    }
    const std::string order = "web_" + RandomText::Hex(12);
    const double paid = body.value("Amount", 0.0);
    // The reported column is left out and takes its default of 0, which makes the order show up as
    // new. The order id is bound twice, as it is the transaction id too.
    _context.Data
        .Prepare("INSERT INTO xcoin_orders (id, player, transaction_id, product, xcoin, tier, amount, currency, "
                 "created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, order)
        .Bind(2, player)
        .Bind(3, order)
        .Bind(4, Field::Text(body, "ProductId"))
        .Bind(5, amount)
        .Bind(6, Field::Integer(body, "Tier"))
        .Bind(7, std::to_string(paid))
        .Bind(8, Field::Text(body, "Currency"))
        .Bind(9, _context.Clock.Now())
        .Run();
    ChangeBalance(request, player, amount);
    // Read again after the change, so the answer already includes the amount: 300 credited on top
    // of 200 gives 500.
    return ServerReply::FromJson({{"OrderId", order}, {"Balance", Balance(player)}});
}

}
