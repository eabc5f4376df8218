#include "server/CardPaymentHandlers.h"

#include "engine/storage/Base64.h"
#include "server/HandlerBinding.h"
#include "server/PaymentPages.h"
#include "server/RandomText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace server {

namespace {

constexpr const char* Tables = R"sql(
CREATE TABLE IF NOT EXISTS card_payments (
    id TEXT PRIMARY KEY, idempotence_key TEXT NOT NULL UNIQUE, token TEXT NOT NULL, amount TEXT NOT NULL,
    currency TEXT NOT NULL, description TEXT NOT NULL, email TEXT NOT NULL, user_id TEXT NOT NULL,
    product_id TEXT NOT NULL, tier INTEGER NOT NULL, return_url TEXT NOT NULL, status TEXT NOT NULL,
    created INTEGER NOT NULL);
)sql";

constexpr const char* PagePath = "card/pay";
constexpr const char* ApiPath = "v3/payments";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

/// A payment id in the hyphenated 8-4-4-4-12 form, lower case.
std::string NewPaymentId() {
    std::string hex = RandomText::Hex(16);
    std::ranges::transform(hex, hex.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

ServerReply ApiError(int status, std::string_view code, std::string_view description) {
    ServerReply reply = ServerReply::FromJson({{"type", "error"}, {"code", code}, {"description", description}});
    reply.Status = status;
    return reply;
}

bool LooksLikeEmail(const std::string& email) {
    const size_t at = email.find('@');
    return at != std::string::npos && at > 0 && at + 1 < email.size();
}

const Json& Member(const Json& body, const char* key) {
    static const Json empty = Json::object();
    auto found = body.find(key);
    return found != body.end() && found->is_object() ? *found : empty;
}

}

CardPaymentHandlers::CardPaymentHandlers(ServerContext context) : _context(context) {
    _context.Data.Execute(Tables);
}

void CardPaymentHandlers::Register(Router& router) {
    using Access = Router::Access;
    router.Add("POST", ApiPath, Access::Anyone, Bind(this, &CardPaymentHandlers::CreatePayment));
    router.Add("GET", std::string(ApiPath) + "/*", Access::Anyone, Bind(this, &CardPaymentHandlers::PaymentStatus));
    router.Add("GET", PagePath, Access::Anyone, Bind(this, &CardPaymentHandlers::ShowPage));
    router.Add("POST", PagePath, Access::Anyone, Bind(this, &CardPaymentHandlers::AnswerPage));
}

bool CardPaymentHandlers::IsShopAuthorised(const std::string& header) {
    const std::string shop = Environment("DUSTWARD_CARD_SHOP_ID");
    const std::string secret = Environment("DUSTWARD_CARD_SHOP_SECRET");
    if (shop.empty() || secret.empty() || !header.starts_with("Basic ")) {
        return false;
    }
    const std::optional<std::string> decoded = engine::Base64::Decode(header.substr(6));
    return decoded && *decoded == shop + ":" + secret;
}

ServerReply CardPaymentHandlers::CreatePayment(ServerRequest& request) {
    if (!IsShopAuthorised(request.Header("authorization"))) {
        return ApiError(401, "invalid_credentials", "Basic authentication of the shop failed");
    }
    const std::string key = request.Header("idempotence-key");
    if (key.empty()) {
        return ApiError(400, "invalid_request", "Idempotence-Key is missing");
    }
    Statement again = _context.Data.Prepare("SELECT id FROM card_payments WHERE idempotence_key = ?");
    again.Bind(1, key);
    if (again.Step()) {
        return ServerReply::FromJson(Describe(again.Text(0), request.Header("host")));
    }
    const Json& body = request.JsonBody();
    const Json& amount = Member(body, "amount");
    const Json& metadata = Member(body, "metadata");
    const std::string email = Field::Text(Member(Member(body, "receipt"), "customer"), "email");
    if (!LooksLikeEmail(email)) {
        return ApiError(400, "invalid_request", "receipt.customer.email is not a valid address");
    }
    const std::string value = Field::Text(amount, "value");
    if (value.empty() || value.find_first_not_of("0123456789.") != std::string::npos) {
        return ApiError(400, "invalid_request", "amount.value must be a sum");
    }
    const std::string id = NewPaymentId();
    _context.Data
        .Prepare("INSERT INTO card_payments (id, idempotence_key, token, amount, currency, description, email, "
                 "user_id, product_id, tier, return_url, status, created) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'pending', ?)")
        .Bind(1, id)
        .Bind(2, key)
        .Bind(3, RandomText::Hex(16))
        .Bind(4, value)
        .Bind(5, Field::Text(amount, "currency"))
        .Bind(6, Field::Text(body, "description"))
        .Bind(7, email)
        .Bind(8, Field::Text(metadata, "user_id"))
        .Bind(9, Field::Text(metadata, "product_id"))
        .Bind(10, Field::Integer(metadata, "tier"))
        .Bind(11, Field::Text(Member(body, "confirmation"), "return_url"))
        .Bind(12, _context.Clock.Now())
        .Run();
    return ServerReply::FromJson(Describe(id, request.Header("host")));
}

ServerReply CardPaymentHandlers::PaymentStatus(ServerRequest& request) {
    if (!IsShopAuthorised(request.Header("authorization"))) {
        return ApiError(401, "invalid_credentials", "Basic authentication of the shop failed");
    }
    const std::string id = request.Path.substr(request.Path.rfind('/') + 1);
    Json payment = Describe(id, request.Header("host"));
    if (payment.empty()) {
        return ApiError(404, "not_found", "no such payment");
    }
    return ServerReply::FromJson(payment);
}

Json CardPaymentHandlers::Describe(const std::string& id, const std::string& host) {
    Statement select = _context.Data.Prepare(
        "SELECT token, amount, currency, description, user_id, product_id, tier, status FROM card_payments "
        "WHERE id = ?");
    select.Bind(1, id);
    if (!select.Step()) {
        return Json::object();
    }
    const std::string status = select.Text(7);
    const std::string address = "http://" + (host.empty() ? std::string("127.0.0.1") : host) + "/" + PagePath +
                                "?payment=" + id + "&token=" + select.Text(0);
    return {{"id", id},
            {"status", status},
            {"amount", {{"value", select.Text(1)}, {"currency", select.Text(2)}}},
            {"capture", true},
            {"paid", status == "succeeded"},
            {"test", true},
            {"description", select.Text(3)},
            {"confirmation", {{"type", "redirect"}, {"confirmation_url", address}}},
            {"metadata", {{"user_id", select.Text(4)}, {"product_id", select.Text(5)}, {"tier", select.Integer(6)}}}};
}

std::string CardPaymentHandlers::PaymentOfPage(const ServerRequest& request) {
    const std::string id = request.QueryValue("payment");
    Statement select = _context.Data.Prepare("SELECT token FROM card_payments WHERE id = ?");
    select.Bind(1, id);
    if (id.empty() || !select.Step() || select.Text(0) != request.QueryValue("token")) {
        return {};
    }
    return id;
}

ServerReply CardPaymentHandlers::ShowPage(ServerRequest& request) {
    const std::string id = PaymentOfPage(request);
    if (id.empty()) {
        return PaymentPages::Page("Payment not found", "<p>This payment link is not valid.</p>");
    }
    Statement select =
        _context.Data.Prepare("SELECT status, amount, currency, description, email FROM card_payments WHERE id = ?");
    select.Bind(1, id);
    select.Step();
    const std::string status = select.Text(0);
    const std::string what = "<p>" + PaymentPages::Escaped(select.Text(3)) + "</p><p>" +
                             PaymentPages::Escaped(select.Text(1) + " " + select.Text(2)) + "</p><p>Receipt to " +
                             PaymentPages::Escaped(select.Text(4)) + "</p>";
    if (status != "pending") {
        return PaymentPages::Settled(status, what);
    }
    return PaymentPages::Waiting("Card payment", what, PagePath,
                                 "payment=" + id + "&token=" + request.QueryValue("token"));
}

ServerReply CardPaymentHandlers::AnswerPage(ServerRequest& request) {
    const std::string id = PaymentOfPage(request);
    const std::string action = request.QueryValue("action");
    if (id.empty() || (action != "pay" && action != "cancel")) {
        return ServerReply::Error(400, "no such payment or action");
    }
    const std::string status = action == "pay" ? "succeeded" : "canceled";
    _context.Data.Prepare("UPDATE card_payments SET status = ? WHERE id = ? AND status = 'pending'")
        .Bind(1, status)
        .Bind(2, id)
        .Run();
    return ShowPage(request);
}

}
